#pragma once
// The bars and ties put in for a member as found on site (its rebar input,
// first section): one reader for the column and span checks and for the
// drawings and schedules that show them, so that a member is checked,
// drawn and billed with the same bars.
//
// Units: positions cm from the lower left of the section's box, diameters
// mm, tie spacing cm.
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/sections/UArmInSezTrasv.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

struct TFerriRilevati {
    std::vector<checkdata::TFerriAsta::TBarra> Barre; // of the first rebar section; bars of diameter 0 left out
    // Every rebar section the input holds (the first is `Barre`), as the
    // check sections of a span name them from 1.
    std::vector<std::vector<checkdata::TFerriAsta::TBarra>> Sezioni;
    uint8_t DiamStaffe = 0;                           // mm
    float PassoStaffe = 0;                            // cm
    int BracciY = 0, BracciZ = 0;                     // tie legs as the input counts them
    int Acciaio = 0;                                  // steel material of bars and ties, 0: none named
    float Copriferro = 0;                             // cm
};
// False, `out` emptied, when the member's rebar input does not count (none
// put in, or the run neither an assessment nor a non-linear static one).
bool LeggiFerriRilevati(const nubrel::TInputMovra& m, int piano, int num, TFerriRilevati& out);
// The same for an element's first member (`aste`); false for an element
// without members or whose member is not named by its storey and number.
bool LeggiFerriRilevatiElemento(const nubrel::TInputMovra& m, const checkdata::TListaElem& aste, TFerriRilevati& out);

// The bars grouped by their place in their own box: the corners (within
// 0.5 cm of two of its sides), the bottom and top faces, the left and right
// faces; per group its count and its least and largest diameter.
struct TGruppiFerriRilevati {
    struct TGruppo {
        int Num = 0;
        uint8_t DiamMin = 0, DiamMax = 0;
        void Aggiungi(uint8_t d);
    };
    TGruppo Angoli, Inf, Sup, Sx, Dx;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0; // the bar axes' box, cm
};
TGruppiFerriRilevati GruppiFerriRilevati(const std::vector<checkdata::TFerriAsta::TBarra>& b);

// The drawings' record of the bars: the corner count and largest diameter
// in the corner fields, the bottom and top counts in the straight-bar
// fields, the left and right ones in the side fields (C-D and E-F), each
// with the largest diameter of its kind.
TArmInSezTrasv FacceFerriRilevati(const TGruppiFerriRilevati& g);

// The check record of a rectangular (or circular) column with these bars,
// as the column check lays a given layout: four corner bars (a circle: all
// its bars), the same count on the two faces across each direction. A
// layout that is not symmetric is checked as the weaker of its opposite
// faces, each group with its least diameter (the safe side). An Italian
// error naming `chi` when the bars cannot be such a section: no bars,
// a bar outside the `b` x `h` box (a circle: outside the diameter `b`), or
// a rectangle without its four corner bars. `gruppi`, when given, takes a
// rectangle's groups the record was made from (the bar axes' box among
// them); a circle leaves it as it was.
TArmInSezTrasv ColonnaDaFerriRilevati(const TFerriRilevati& f, bool circolare, float b, float h,
                                      const std::string& chi, TGruppiFerriRilevati* gruppi = nullptr);

// Where a column check lays these bars: the distance of their axes from
// the faces, the farthest of the four sides of the bar axes' box `g` (a
// circle, diameter `b`: the farthest bar from the outline), so that the
// shorter lever arm is kept; and the clear cover that puts bars of
// diameter `diamAngoli` (mm) inside the found ties at that distance, never
// below 0. The column check and the domain of its sections read these, so
// that both take the bars at one place.
float AsseColonnaFerriRilevati(const TFerriRilevati& f, bool circolare, float b, float h,
                               const TGruppiFerriRilevati& g);
float CopriferroColonnaFerriRilevati(const TFerriRilevati& f, float asse, float diamAngoli);

// The two faces of a beam's section with these bars (`b` x `h` box): per
// face the bars of its outermost layer (within a diameter, at least 1 cm),
// their count, the thinnest and the distance of their axes from the face,
// the farthest one (the shorter lever arm); side bars between the faces
// are left out (the safe side). An Italian error naming `chi` for a face without
// bars or a bar outside the box (`b` <= 0: its width not checked, a
// flange's bars lying beyond the web).
struct TFacceTraveRilevate {
    int NInf = 0, NSup = 0;
    float DiamInf = 0, DiamSup = 0; // mm
    float AsseInf = 0, AsseSup = 0; // cm
};
TFacceTraveRilevate FacceTraveDaFerriRilevati(const std::vector<checkdata::TFerriAsta::TBarra>& barre, float b,
                                              float h, const std::string& chi);

} // namespace checks
