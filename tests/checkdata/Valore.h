#pragma once

// Fields of the packed check-data records may sit off their natural alignment;
// GoogleTest's assertions take their arguments by reference, so a field is
// copied first: EXPECT_EQ(Val(p->Campo), 3).
template <class T>
T Val(T v)
{
    return v;
}
