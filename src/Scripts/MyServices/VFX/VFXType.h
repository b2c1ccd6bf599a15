/*
 * Unknown sits at -1, so real effects count from 0.
 */
#pragma once

enum class VFXType : int { Unknown = -1, Foo = 0 };
