/*
 * Picks the pointer direction that counts as dragging, not cross movement.
 */
#pragma once

enum class InputAxis : int { Horizontal = 0, Vertical = 1 };
