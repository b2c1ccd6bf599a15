#pragma once

// Kept for the battle's booster hook; nothing refers to it.
class NotUsedBoosters {};
