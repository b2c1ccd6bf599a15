#pragma once

// The members of an enumeration that the saved game holds run without gaps from First to
// Last, so a stored number outside them names none of them.
template <class E> struct EnumRange;
