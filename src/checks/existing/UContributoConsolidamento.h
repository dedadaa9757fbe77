#pragma once
// What a strengthening is worth to the checks of an existing beam or column
// (concrete jacket, widening, bottom reinforcement, rib, enlargement of an
// inverted-T beam): the new width and height, one stirrup set equivalent to
// the old and the new stirrups together, and one concrete strength for the
// whole section, weighted by area.
//
// Units: mm and N/mm² throughout (the records' cm and daN/cm² are converted
// by the caller: lengths × 10, strengths / 10). Plain functions: no state,
// safe from any thread.

namespace checks {

// Kinds of strengthening handled here.
enum TTipoConsolidamento : int {
    ConsolidamentoRingrossoTraveT = 13, // "Allargamenti Sezione"
    ConsolidamentoCamiciaPilastro = 15, // "Allargamenti Pilastro"
    ConsolidamentoRinforzoInferiore = 16, // "Rinforzo inferiore trave"
    ConsolidamentoAllargamentoTrave = 17, // "Allargamento trave"
    ConsolidamentoRinforzoTrave = 18, // "Rinforzo trave"
    ConsolidamentoNervatura = 19, // "Nervatura trave a spessore"
};

struct TSezioneConsolidabile {
    char Forma = 'R';
    double B = 0, H = 0;         // width and height field (flange thickness of an 'F')
    double hAnima = 0;           // web height of an 'F'
    double SbalzoSx = 0, SbalzoDx = 0;
    bool Rettangolare = false;   // an 'F' drawn as a plain rectangle
};
struct TConsolidamentoIn {
    int Tipo = 0;
    double fcj = 0, fys = 0;     // the strengthening's concrete and stirrup steel
    double ds = 0, ss = 0;       // its stirrups: diameter and spacing
    // Kind 13: left, right widening, widening height; 15: "All. Base" and
    // "All. Altezza" per side; 16: DX, SX, depth increase, slab thickness;
    // 17: DX, SX, top, bottom increase; 18: base, top, bottom increase;
    // 19: base, rib height.
    double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
    bool SuAla = false, SecondoFlag = false; // kind 13 only
};
struct TEsistenteConsolidamento {
    int Bracci = 2;
    double c = 0, se = 0, fye = 0, de = 0; // cover, existing stirrups
    double fc = 0;                         // existing concrete
};
struct TContributoConsolidamento {
    bool Valido = false;
    double B = 0, H = 0;                 // new width and height
    double DiamEq = 0, PassoEq = 0, fyEq = 0; // equivalent two-leg stirrups
    double fcc = 0;                      // combined concrete strength
};
TContributoConsolidamento CalcolaContributoConsolidamentoSezione(const TSezioneConsolidabile& sez,
                                                                 const TConsolidamentoIn& cons,
                                                                 const TEsistenteConsolidamento& es);

} // namespace checks
