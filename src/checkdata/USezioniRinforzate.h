#pragma once
// Strengthened sections of existing members: at a position along a beam or
// a column (percent of its length), the longitudinal elements that the
// strengthening adds as equivalent bars, and the concrete law when a steel
// jacket confines the section.
#include <array>
#include <cstdint>
#include <vector>

#include "checkdata/UStruttureDatiVerifiche.h"

namespace vantor2 {
struct TMaterCls;
}

namespace checkdata {

// The section as the section-type editor describes it: the first single the
// overall width b, the third the depth h, the fifth the width of the face
// that full-width sheets are bonded to.
struct TInfoTipoTrave {
    std::array<float, 8> Valori{};
    float b() const { return Valori[0]; }
    float h() const { return Valori[2]; }
    float BFaccia() const { return Valori[4]; }
};

// The member's strengthening record as far as these routines read it.
struct TRinforzoAsta {
    static constexpr std::size_t Dimensione = 1460;
    std::array<uint8_t, Dimensione> B{};
    uint8_t Fasciato() const { return B[4]; }
    uint8_t Materiale() const { return B[5]; }
    uint8_t Tipo() const { return B[6]; }
    uint8_t Disposizione() const { return B[7]; }
    float Singolo(std::size_t off) const;
};

// Confined concrete of a steel jacket or straps (lengths cm, thickness mm,
// strengths daN/cm²): the confined strength and the ultimate strain (‰).
void CalcolaCalcestruzzoConfinatoCAM(bool continuo, int n, float& fcc, double b, double h, double w, double ts,
                                     double L, double p, double Rc, double t, double fc, double fy, float& ecu);
// Slope of the confined branch: |fcc - fc| / |eps/1000|, eps in ‰.
double PendenzaRamoConfinato(double fcc, double fc, double eps);

struct TSezioneRinforzataTrave {
    float SommaSup = 0, SommaInf = 0;
    float InizioMin = 100, FineMax = 0;
    int32_t StratiSup = 0, StratiInf = 0;
    float Pendenza = 0, Resistenza = 0, DeformazioneUltima = 0;
};
// FRP sheets of a beam (kinds 3 and 4). `fc` and `ecu` (‰) the concrete's.
void CalcolaSezioneRinforzataTrave(const TRinforzoAsta& r, double P, const TInfoTipoTrave& sez, double fc, double ecu,
                                   TSezioneRinforzataTrave& out, TBarreEquivalentiRinforzo& barre);

struct TSezioneRinforzataPilastro {
    float Somma = 0;
    float Pendenza = 0, Resistenza = 0, DeformazioneUltima = 0;
};
// Jackets and wraps of a column (kinds 1 and 2; kind 2 with `interruttore`
// set is a steel jacket of angles and bands whose confinement is computed
// when `confinamento` is set; `fy` its steel's yield strength and
// `altezzaLibera` the clear height Luce - HMaxTraCaTesta). P: 0 top, 100 foot.
void CalcolaSezioneRinforzataPilastro(const TRinforzoAsta& r, bool interruttore, double P, const TInfoTipoTrave& sez,
                                      bool confinamento, double fc, double ecu, double fy, double altezzaLibera,
                                      TSezioneRinforzataPilastro& out, TBarreEquivalentiRinforzo& barre);

} // namespace checkdata
