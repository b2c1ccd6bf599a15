/*
 * Names the two carousel directions, with -1 for one not set.
 */
#pragma once

enum class SwipeDirection : int { Undefined = -1, Left = 0, Right = 1 };
