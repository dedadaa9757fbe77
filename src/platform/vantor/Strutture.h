#pragma once
// Base types of the common package: points, dynamic arrays of points, reals,
// integers and texts, the fixed polygon buffer and the design code.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace vantor {

struct TPointS {
    float X = 0.0f;
    float Y = 0.0f;
    bool operator==(const TPointS&) const = default;
};

struct TPointD {
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const TPointD&) const = default;
};

struct TPoint3DS {
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    bool operator==(const TPoint3DS&) const = default;
};

struct TPoint3DD {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;
    bool operator==(const TPoint3DD&) const = default;
};

inline TPointS PointS(float x, float y) { return {x, y}; }
inline TPointD PointD(double x, double y) { return {x, y}; }
inline TPoint3DS Point3DS(float x, float y, float z) { return {x, y, z}; }

using TVetPointS = std::vector<TPointS>;
using TVetPointD = std::vector<TPointD>;
using TMatPointS = std::vector<TVetPointS>;
using TVetPoint3DS = std::vector<TPoint3DS>;
using TVetSingle = std::vector<float>;
using TMatSingle = std::vector<TVetSingle>;
using TVetDouble = std::vector<double>;
using TMatDouble = std::vector<TVetDouble>;
using TVetInteger = std::vector<int32_t>;
using TMatInteger = std::vector<TVetInteger>;
using TVetBoolean = std::vector<bool>;
using TVetString = std::vector<std::string>;

inline TVetDouble ArrayD(std::initializer_list<double> v) { return TVetDouble(v); }

// The polygon buffer used everywhere: points 0..1000. Going past point 1000 is
// a range error that ends the step, never a silent cut.
using TPointArrayS = TArrayChk<TPointS, 0, 1000>;

// A polygon of the fixed buffer: N vertices in P[0..N-1] (not repeated at the
// end). Sets of polygons carry outlines with their openings, inner lines, the
// results of Boolean operations.
struct TpoligonoS {
    int32_t N = 0;
    TPointArrayS P;
};
using TVetPoligonoS = std::vector<TpoligonoS>;
using TMatBoolean = std::vector<TVetBoolean>;

// Design code (one byte in every stored record).
enum class TNormativa : uint8_t {
    Norm0 = 0,
    Norm1 = 1,
    Norm2 = 2,
    Eurocodici = 3,
    Norm4 = 4,
    DM2008 = 5, // D.M. 14/01/2008
    DM2018 = 6, // D.M. 17/01/2018
};

// The design code of a field stored wider than its byte: a value that no byte
// holds can only come from a damaged file.
inline TNormativa NormativaDaIntero(int32_t codice)
{
    if (codice < 0 || codice > 255)
        throw EFileDanneggiato("Codice della normativa non valido: " + std::to_string(codice));
    return static_cast<TNormativa>(codice);
}

// TColor: 0x00BBGGRR.
using TColor = int32_t;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clGreen = 0x008000;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clGray = 0x808080;

} // namespace vantor
