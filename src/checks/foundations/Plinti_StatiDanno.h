#pragma once
// The checks of a plinth that the run makes beside the calculator, where the
// model's site and soil are known: the crushing of a direct footing's
// concrete under its contact pressure, the residual settlement at the
// damage limit state, and the axial force the tie beams of a tied plinth
// must carry under the seismic action. Their figures go into the plinth's
// result record and their outcome codes into the block's code bytes.
//
// Units: daN, cm, daN/cm²; displacements mm; ag in g.
#include <cstdint>

#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "checks/geotech/ModComuni_GEO_02.h"

namespace checks {

struct TCalcoloPlintoRun;

// Outcome codes of these checks (texts in IdentificaErrorePlinto).
constexpr uint8_t CodiceSchiacciamentoPlinto = 191;     // the footing's concrete crushes
constexpr uint8_t CodicePressioneSldPlinto = 192;       // damage-limit pressure at or beyond the limit
constexpr uint8_t CodiceSpostamentoResiduoPlinto = 193; // damage-limit residual settlement too large

// The footing's concrete (design strength `fcd`: the brittle one, the
// concrete crushes with no bar yielding first) under the largest contact
// pressure of the ultimate combinations of sets A1 and A2 (A1 alone where
// `normativa` designs on it, FamigliaStrutturalePlinto), as the spans of
// the foundation beams are checked: Rcd = fcd, Ed = p max, cs = Rcd/Ed.
// Not performed (Eseguita false) for a calculation that did not end.
TRisSchiacc SchiacciamentoPlintoDiretto(const TRisultatiPlinto& r, double fcd, vantor::TNormativa normativa);

// The axial force the tie beams of a plinth must carry in seismic design
// (NTC 2018 §7.2.5, D.M. 14/01/2008 §7.2.5): F = f·N·amax/g with N the
// largest magnitude of the column's axial force over the ultimate
// combinations of set A1, amax = ag·Ss·ST and f = 0.3, 0.4, 0.6 for soil
// categories B, C, D (0.2 for A, 0.6 for E), through
// CalcolaSforzoCollegamentiFondazione. Performed only for a plinth tied in
// X or in Y on a seismic site (ag > 0).
struct TSforzoCollegamentoPlinto {
    bool eseguito = false;
    double N = 0, a = 0, F = 0;  // N daN, a = amax/g, F daN
};
TSforzoCollegamentoPlinto SforzoCollegamentoPlinto(const TDatiCalcoloPlinto& d, int categoriaSuolo,
                                                   int categoriaTopografica, double ag, double Ss);

// Into block `blocco` (its run flag at byte 0, the result record from byte
// 1): the residual settlement at the damage limit state, the tie force, the
// materials of the body and, under allowable stresses, the allowed stresses
// and those of the body's sections; then the codes: crushing in the contact byte
// (1) and the residual settlement in the byte of the damage-limit soil
// checks (9), each where an earlier check left its byte 0.
void ScriviStatiDannoPlinto(uint8_t* blocco, const TCalcoloPlintoRun& run);

// What a block holds of them; each flag reads false in a record written
// before they existed.
struct TStatiDannoPlinto {
    bool spostamentoSld = false;
    float SigmaSld = 0, SigmaLimSld = 0, uResSld = 0, CoeffSicSpostamentoSld = 0;
    bool collegamento = false;
    float SforzoCollegamento = 0;
    bool materiali = false;
    float Fcd = 0, Fck = 0, Fyd = 0, Fyk = 0, Fctd = 0, Ecls = 0, Es = 0, Cop = 0;
    int32_t Omo = 0;
    // Allowable stresses: the allowed ones and those of the sections.
    bool tensioniAmmissibili = false;
    float SigmaAmmCls = 0, SigmaAmmFe = 0, TauC0 = 0, TauC1 = 0;
    float SigmaClsX = 0, SigmaFeX = 0, SigmaClsY = 0, SigmaFeY = 0;
};
TStatiDannoPlinto LeggiStatiDannoPlinto(const uint8_t* blocco);

namespace ris_plinto {
// The residual settlement of a direct footing at the damage limit state in
// four Singles the record never computed for a footing (the damage-limit
// hoops and shear steel of a cap's critical zone): the pressure, its
// limit, the residual settlement (mm) and the safety factor. A limit of 0
// reads as "not performed".
constexpr std::size_t SigmaSpostamentoSld = 311280, SigmaLimSpostamentoSld = 311284, uResSpostamentoSld = 311288,
                      CoeffSicSpostamentoSld = 311292;
// The tie force (daN) in the four reserved bytes after the piles' centres
// (0 in a record written before, and for a plinth not tied).
constexpr std::size_t SforzoCollegamento = 275133;
// The materials of the body.
constexpr std::size_t Fcd = 56367, Fck = 56371, Rck = 56375, Fyk = 56379, Fctd = 56383, Fyd = 56387, Cop = 56403,
                      Omo = 56411, Ecls = 131964, Rbk = 132300, Hfond = 275037, Mod_El_Acciaio = 311158,
                      VerifCedim = 311298;
} // namespace ris_plinto

} // namespace checks
