#pragma once
// The composite steel-concrete column a 'K' section type of the model
// describes, read once for the two that need it: the column check (its
// section) and the finite-element model (its one elastic modulus).
#include <cstdint>
#include <optional>
#include <string>

#include "checkdata/preparation/UPreparaVerificheAste.h"
#include "platform/vantor2/Tipologie.h"

namespace checkdata {

// The type's name is the steel part of the catalogue and its D1 x D2 (cm)
// the outline of the column (a circle of diameter D1 when D2 is 0):
// - a circular hollow section ("CHS 219.1x8"): a filled circular tube, D1
//   its outer diameter, D2 0;
// - a square or rectangular hollow section ("SHS 250x250x8", "RHS 300x200x10";
//   " CF" after the name takes the cold-formed one, else the hot-finished):
//   a filled rectangular tube, D1 x D2 its outer sides (either way round);
// - an I or H profile: D2 0 puts it in a concrete circle of diameter D1, or,
//   with a tube wall D3 (cm), in a filled circular tube of outer diameter
//   D1; D1 x D2 equal to the profile's b x h leaves concrete between the
//   flanges only (partial encasement); a larger D1 x D2 encases it.
// Sizes that disagree with the tube of the catalogue, a profile that does
// not fit in its concrete or a name outside the catalogue raise an Italian
// error naming the type. `Tipo` is the kind's number of TDatiColonnaMista
// (1 filled circular tube ... 6 I in a filled circular tube).
struct TTipologiaComposta {
    uint8_t Tipo = 3;
    std::string Profilo;             // the I-profile's name (kinds 3 to 6)
    std::string NomeTubo;            // the catalogue's tube (kinds 1, 2), e.g. "CHS 219.1x8", "RHS 300x200x10 HF"
    TDatiColonnaMista::TTubo Tubo;   // the tube (kinds 1, 2; kind 6 its wall t and H = D)
    double D1 = 0, D2 = 0;           // the outline, cm
};
TTipologiaComposta TipologiaComposta(const vantor2::TSezione& t);
// The same, or nothing for a type its own check refuses (and says why
// there); read and write errors and damaged files are passed on.
std::optional<TTipologiaComposta> TipologiaCompostaAmmessa(const vantor2::TSezione& t);

// The name of a composite kind (`TTipologiaComposta::Tipo`, 1 to 6) as the
// report and the joint's window write it, "sconosciuto" outside them.
std::string NomeTipoComposta(uint8_t tipo);

// The catalogue's circular hollow section of outer diameter D and wall t
// (mm, each within 0.05 mm), by its name ("CHS 406.4x10"); empty when the
// catalogue holds none of those sizes.
std::string NomeTuboCircolareCatalogo(double Dmm, double tmm);

// A steel size (cm) as the composite sections' dimensions print it on the
// sheets and in the joint's window: to the tenth of a centimetre, as the
// profile's line under them, or to the hundredth where the catalogue gives
// a tenth of a millimetre (a CHS 219.1 reads 21.91; before, whole
// centimetres: 22).
std::string TestoMisuraAcciaio(double cm);

// The one elastic modulus of the finite-element model's member of a 'K'
// type over the outline its section parameters give (ParametriSezione):
// the steel's and the concrete's second moments weighted as
// CalcolaModuloPonderato does, the weaker axis taken. The steel is the tube
// (its wall and corner radii as the catalogue gives them) and the I profile
// with its root fillets; the concrete the outline less the steel (the
// tube's core where there is a tube). Ea, Ec in the model's unit (daN/cm²).
// The bars, which only the column's check input holds, are not counted.
double ModuloEquivalenteTipologiaComposta(const TTipologiaComposta& k, double Ea, double Ec);

// The stiffnesses of the column for the finite-element model: the axial
// one of the transformed section EA = Ea·Aa + Es·As + Ecm·Ac, the effective
// flexural ones of EN 1994-1-1 6.7.3.3 (6.40) EI = Ea·Ia + Es·Is +
// 0.6·Ecm·Ic about x (along D1) and y, the steel and concrete as
// ModuloEquivalenteTipologiaComposta takes them, with the outline's area
// and second moments. The bars (As, Is) are given by the caller (the model
// has none). EA 0 when the kind's sizes leave no concrete.
struct TRigidezzeComposta {
    double EA = 0, EIx = 0, EIy = 0;   // daN, daN·cm² (the moduli's unit times cm², cm⁴)
    double Aa = 0, Ac = 0;             // steel and concrete areas, cm²
    double Ia[2] = {}, Ic[2] = {};     // second moments about x and y, cm⁴
    double A = 0, I[2] = {};           // the outline's
};
TRigidezzeComposta RigidezzeTipologiaComposta(const TTipologiaComposta& k, double Ea, double Ecm, double Es = 0,
                                              double As = 0, double IsX = 0, double IsY = 0);

} // namespace checkdata
