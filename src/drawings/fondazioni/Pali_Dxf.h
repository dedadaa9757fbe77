#pragma once
// The pile sheets: the reinforced-concrete pile of a plinth (transverse and
// vertical sections, stirrups of the critical and ordinary zones, one bar
// split into commercial lengths with its laps) and the materials note every
// pile sheet carries. Everything goes through the export writer the caller
// opened; units cm, y upwards, origin at the lower left of the section.
#include <string>
#include <vector>

#include "drawings/fondazioni/Modexp_dxfreader.h"
#include "drawings/fondazioni/Plinti_Dxf.h"

namespace drawings::fondazioni {

// What the RC pile sheet is drawn from: the pile of the plinth's check
// record and its plinth type.
struct DatiPaloCA {
    int CodiceNorma = 6;                 // 6 = NTC 2018 (straight hoops in the head zone)
    std::string Cls, Acciaio;            // the materials note (none when either is empty)
    int X0 = 0, Y0 = 0;
    int Numero = 0;                      // not written when 0 or less
    int L = 0;                           // pile length
    float R = 0, c = 0;                  // radius, cover
    int n = 0;                           // longitudinal bars
    float fi = 0, fis = 0;               // bar and stirrup diameters (cm)
    int H = 0;                           // plinth height (0: a bare pile)
    float s = 0, sc = 0, Lc = 0;         // ordinary pitch, critical pitch, critical length
    int Lb = 0;                          // commercial bar length
    float LInf = 0;                      // the lower part with its own bars (0: none)
    int nInf = 0;
    float sInf = 0;
    // The materials for the lap (MPa; 0: the lap is 40 bar diameters).
    float fck = 0, fyk = 0;
};

// The quantities of one RC pile sheet, as drawn.
struct TPaloDisegnato {
    float Hv = 0;                        // drawn pile height
    float E = 0, K = 0;                  // bar length above the pile head, hook
    float Lo = 0;                        // half the lap between two pieces
    int nc = 0;                          // stirrups of the critical zone
    float ye = 0;                        // end of the critical zone
    std::vector<float> Pezzi;            // the bar's pieces, from the top (cm, hook included)
    int h1 = 0, h2 = 0, h3 = 0;          // text heights: dimensions, labels, sheet titles
    // A pile with a lower stretch of its own bars: the ordinary turns of the
    // upper stretch, the level of its last stirrup, the lower stretch's
    // spiral pitches and dimension height, one lower bar's pieces.
    int no = 0, m = 0;
    float yUltima = 0;
    int h1Inf = 0;
    std::vector<float> PezziInf;
    // The developed length of one pile's stirrups as drawn (cm): the head
    // zone's hoops each by the ring rule, every stretch of spiral as a helix
    // over its drawn height at its pitch, each flat turn drawn across the
    // pile as a whole circle, all on the stirrup's centre line, and the
    // overlap of each joint between two coils of a spiral.
    double SviluppoStaffe = 0;
    // The joints between coils of the spirals (levels, from the top) and
    // their overlap along the wire.
    std::vector<float> GiuntiSpirale;
    float SovrapposizioneSpirale = 0;
};

// The developed length (cm) of a spiral of centre-line radius `raggioAsse`
// and pitch `passo` over the height `altezza`: a helix, each turn
// sqrt((2 pi r)^2 + p^2). Nothing for no height or no pitch.
double SviluppoSpiralePalo(double raggioAsse, double passo, double altezza);
// The developed length (cm) of a spiral's flat closing turn, drawn as a
// line across the pile where a spiral starts (at the head, at the foot of
// hoops in the head zone, and the lower stretch's own spiral at the joint,
// where it laps the upper one): one whole circle of centre-line radius
// `raggioAsse`, no pitch. Each such line is one piece, never a hoop besides.
double GiroChiusoSpiralePalo(double raggioAsse);

// The overlap (cm, along the wire) of two coils of a pile's spiral of `fis`
// cm, lapped as the sheet's bars are: 2 max(40 fis, lbd / 2), EN 1992-1-1
// 8.7.3 with NTC 2018 4.1.2.1.1.4 and the bars' 40 diameters each side;
// 80 fis without the materials (fck or fyk 0).
float SovrapposizioneSpiralePalo(float fis, float fck, float fyk);

// The anchorage length of a bar of `fi` cm in concrete fck, steel fyk (MPa),
// good bond: lbd = fi fyd / (4 fbd), EN 1992-1-1 8.4.3 with NTC 2018 4.1.2.1.1.4.
float LunghezzaAncoraggioPalo(float fi, float fck, float fyk);

// The three-line materials note: "Cls = Classe ...", "Acciaio = ...", "Cop. = ... cm".
void ScriviNotaMaterialiPalo(TModExpDxfReader& w, const std::string& Cls, const std::string& Acciaio,
                             const std::string& layer, float x, float y, float h, float cop);

// The RC pile sheet; the bars' length (n × Σ pieces) is added to `Lunghezze`
// under the bar's diameter. A pile with no critical-zone pitch or length,
// or no ordinary pitch below it, is an error naming the pile.
// A pile with a lower stretch (`LInf` > 0) is drawn by DisegnaDettaglioPalo.
TPaloDisegnato DisegnaPaloCA(TModExpDxfReader& w, const DatiPaloCA& d, TLunghezzeFerriPlinto& Lunghezze);

// The sheet of a pile whose lower stretch `LInf` has `nInf` bars of its own
// and the spiral pitch `sInf`: split at the joint, the upper stretch from
// its own bars, head anchorage and critical zone, the lower one below it,
// its bars lapped 2 Lo into the upper stretch and its spiral continuing from
// the upper's last stirrup down to the toe; one bar of each stretch split
// into commercial lengths. Both stretches' bars go to `Lunghezze`.
TPaloDisegnato DisegnaDettaglioPalo(TModExpDxfReader& w, const DatiPaloCA& d, TLunghezzeFerriPlinto& Lunghezze);

} // namespace drawings::fondazioni
