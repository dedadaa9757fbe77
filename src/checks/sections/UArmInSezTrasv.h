#pragma once
// Bars of one check section as the member checks store them, byte for byte,
// in the check records (96 bytes per section: a span holds nine per check
// element in the bending block, a column three). The section pictures name
// the bar groups: corner bars R (and their additions), top face A, bottom
// face B, side faces C and D, further groups E, F, G.
//
// Layout (little-endian, no padding):
//
// | byte | width | field                | meaning                                          |
// |------|-------|----------------------|--------------------------------------------------|
// |  0   | 4     | AreaTorsione         | longitudinal steel asked by torsion, cm2         |
// |  4   | 16    | (reserved)           | kept as read                                     |
// | 20   | 1     | NumFerriA1Agg        | bars added to the A1 count (bottom face)         |
// | 21   | 1     | NumFerriA2Agg        | bars added to the A2 count (top face)            |
// | 22   | 1     | NumFerriA1           | corner bars of the bottom face (R, circle: all)  |
// | 23   | 1     | NumFerriA2           | corner bars of the top face                      |
// | 24   | 1     | NumFerriA3           | side bars of the lower half                      |
// | 25   | 1     | NumFerriA4           | side bars of the upper half                      |
// | 26   | 1     | DiamA1               | diameter of A1 (and A3, A4), mm                  |
// | 27   | 1     | DiamA2               | diameter of A2, mm                               |
// | 28   | 4     | (laying counts)      | the counts the beam line is laid from: top and   |
//                                        | bottom count, top and bottom diameter, one byte  |
//                                        | each, 0 in older files (TFerriDaPosare, checks/  |
//                                        | bars/UFerriTravata.h); kept as read here         |
// | 32   | 4     | NumFerriContInf      | straight bars of the bottom face (group B)       |
// | 36   | 4     | NumFerriContSup      | straight bars of the top face (group A)          |
// | 40   | 1     | DiamCont             | diameter of groups A and B, mm                   |
// | 41   | 3     | (reserved)           |                                                  |
// | 44   | 4     | NumFerriCD           | first count of groups C and D                    |
// | 48   | 4     | NumFerriEF           | first count of groups E and F (double tee)       |
// | 52   | 1     | DiamLaterali         | diameter of groups C to F, mm                    |
// | 53   | 3     | (reserved)           |                                                  |
// | 56   | 1     | NumSagomati1         | bent bars rising towards the start support       |
// | 57   | 1     | NumSagomati2         | bent bars rising towards the end support         |
// | 58   | 1     | NumFerriParete       | bars of group E (or G of a double tee)           |
// | 59   | 1     | DiamSagomati         | diameter of the bent bars, mm                    |
// | 60   | 1     | DiamParete           | diameter of the group of byte 58, mm             |
// | 61   | 3     | (reserved)           |                                                  |
// | 64   | 4     | NumFerriAggSup       | top bars that stop at the support                |
// | 68   | 4     | NumFerriAggInf       | bottom bars that stop at the support             |
// | 72   | 4     | NumMonconiAB         | second count of groups A and B (stubs)           |
// | 76   | 4     | NumMonconiCD         | second count of groups C and D                   |
// | 80   | 4     | NumMonconiEF         | second count of groups E and F                   |
// | 84   | 1     | Centratura           | bar centring on (0 or 1)                         |
// | 85   | 1     | CentraturaX          | centring distance in X, mm                       |
// | 86   | 1     | CentraturaY          | centring distance in Y, mm                       |
// | 87   | 1     | BracciY              | stirrup legs in Y less 2                         |
// | 88   | 1     | BracciX              | stirrup legs in X less 2                         |
// | 89   | 3     | (reserved)           |                                                  |
// | 92   | 4     | DiamAgg              | diameter of the bars that stop, mm               |
//
// The column editors, the coupling-beam check and the bar list of beam lines
// read these same offsets; the record is read and written by value only.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace checks {

#pragma pack(push, 1)
struct TArmInSezTrasv {
    float AreaTorsione = 0;
    uint8_t Riservato4[16] = {};
    uint8_t NumFerriA1Agg = 0, NumFerriA2Agg = 0;
    uint8_t NumFerriA1 = 0, NumFerriA2 = 0, NumFerriA3 = 0, NumFerriA4 = 0;
    uint8_t DiamA1 = 0, DiamA2 = 0;
    uint8_t Riservato28[4] = {};
    int32_t NumFerriContInf = 0, NumFerriContSup = 0;
    uint8_t DiamCont = 0;
    uint8_t Riservato41[3] = {};
    int32_t NumFerriCD = 0, NumFerriEF = 0;
    uint8_t DiamLaterali = 0;
    uint8_t Riservato53[3] = {};
    uint8_t NumSagomati1 = 0, NumSagomati2 = 0;
    uint8_t NumFerriParete = 0;
    uint8_t DiamSagomati = 0;
    uint8_t DiamParete = 0;
    uint8_t Riservato61[3] = {};
    int32_t NumFerriAggSup = 0, NumFerriAggInf = 0;
    int32_t NumMonconiAB = 0, NumMonconiCD = 0, NumMonconiEF = 0;
    uint8_t Centratura = 0, CentraturaX = 0, CentraturaY = 0, BracciY = 0, BracciX = 0;
    uint8_t Riservato89[3] = {};
    int32_t DiamAgg = 0;

    static TArmInSezTrasv Leggi(const uint8_t* p)
    {
        TArmInSezTrasv a;
        std::memcpy(&a, p, sizeof a);
        return a;
    }
    void Scrivi(uint8_t* p) const { std::memcpy(p, this, sizeof *this); }
};
#pragma pack(pop)

static_assert(sizeof(TArmInSezTrasv) == 96);
static_assert(offsetof(TArmInSezTrasv, NumFerriA1Agg) == 20 && offsetof(TArmInSezTrasv, NumFerriA1) == 22 &&
              offsetof(TArmInSezTrasv, DiamA1) == 26 && offsetof(TArmInSezTrasv, NumFerriContInf) == 32 &&
              offsetof(TArmInSezTrasv, NumFerriContSup) == 36 && offsetof(TArmInSezTrasv, DiamCont) == 40 &&
              offsetof(TArmInSezTrasv, NumFerriCD) == 44 && offsetof(TArmInSezTrasv, DiamLaterali) == 52 &&
              offsetof(TArmInSezTrasv, NumSagomati1) == 56 && offsetof(TArmInSezTrasv, DiamParete) == 60 &&
              offsetof(TArmInSezTrasv, NumFerriAggSup) == 64 && offsetof(TArmInSezTrasv, NumMonconiAB) == 72 &&
              offsetof(TArmInSezTrasv, Centratura) == 84 && offsetof(TArmInSezTrasv, BracciX) == 88 &&
              offsetof(TArmInSezTrasv, DiamAgg) == 92);

} // namespace checks
