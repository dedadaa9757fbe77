#pragma once
// The materials of a concrete section on a storey, as every concrete
// checker reads them: the section type's concrete, the storey's bar and
// stirrup steels.
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/vantor/Strutture.h"
#include "platform/vantor2/Materiali.h"

namespace nubrel {
class TInputMovra;
}

namespace checks {

// Materials of a concrete section on a storey: the concrete of the section
// type, the bar and stirrup steels of the storey's preferences (the
// section's bar steel when the storey names none). Strengths daN/cm².
// Throws an Italian error for a material that is missing or has no strength.
// `acciaioFerri` (from 1) is the steel of bars found on site: bars and
// stirrups are then checked in it.
struct TMaterialiSezioneCA {
    quarnet::TMaterialiSLU Slu;  // fcd = αcc fck / γc, fyd = fyk / γs
    float fck = 0, fyk = 0;
    double fywd = 0;             // stirrups
    double Ec = 0;
    vantor2::TMaterCls Cls;
    // The strengths of the brittle mechanisms (shear: strut and ties;
    // joints): those above, but for an existing material of an assessment
    // taken over the code's partial factor (ResistenzaMeccanismoFragile).
    double fcdFragile = 0, fydFragile = 0, fywdFragile = 0;
    // The concrete's partial factor in a brittle mechanism that reads its
    // tensile strength (fctd = fctk,0.05 / γc: a coupling beam's shear
    // threshold): its own γc, for an existing concrete of an assessment the
    // larger of it and the code's (GammaCMeccanismoFragile).
    double gammaCFragile = 1.5;
};
TMaterialiSezioneCA MaterialiSezioneCA(const nubrel::TInputMovra& m, int tipologia, int piano, bool colonna,
                                       int acciaioFerri = 0);

// The partial factors a brittle mechanism of an existing member takes
// (NTC 2018 §8.7.2, Circolare 2019 C8.7.2.2: fm/(FC·γ) for shear and
// joints, fm/FC alone for bending and chord rotation).
inline constexpr double GammaCFragile = 1.5, GammaSFragile = 1.15;
// A strength `f` (daN/cm²) the user entered with partial factor `gamma`
// (the mean over FC with γ = 1, as an assessment's ductile mechanisms read
// it), as a brittle mechanism takes it: divided by the larger of `gamma`
// and the code's `gammaNorma`, so that one already entered with the code's
// factor is not divided twice.
double ResistenzaMeccanismoFragile(double f, double gamma, double gammaNorma);
// Whether material `n` of kind `tipo` is an existing one (properties from
// tests) of a model under assessment: its brittle mechanisms then take
// ResistenzaMeccanismoFragile.
bool MaterialeFragileEsistente(const nubrel::TInputMovra& m, vantor2::TTipoMateriale tipo, int n);
// Concrete or reinforcing steel `n` as an assessment reads it: for an
// existing material (MaterialeFragileEsistente) whose tests' mean strength
// fm is stored, the strength becomes fm/FC with partial factor 1 (fck and
// fcd of a concrete, αcc 1 as for the means entered over FC; fyk of a
// steel), so that the brittle mechanisms take fm/(FC·γ) from it through
// FcdMeccanismoFragile and ResistenzaMeccanismoFragile; otherwise the
// record as entered. The concrete's tensile strengths then follow fc =
// fm/FC in place of fck: fctm = FctmDaFck(fc), fctk,0.05 = 0.7 fctm, so
// that fctk,0.05/γc is the ductile fctd and fctk,0.05/GammaCMeccanismoFragile
// the brittle one. The section checks, the pushover and the report's
// materials table all read these.
vantor2::TMaterCls ClsValutazione(const nubrel::TInputMovra& m, int n);
vantor2::TMaterAcciaioArmature AcciaioValutazione(const nubrel::TInputMovra& m, int n);
// The design strength of concrete `c` in a brittle mechanism when it is an
// existing one: αcc fck over the larger of its γc and the code's (αcc 0.85
// and γc 1.5 where the record holds none). The checks and the pushover
// both read it.
double FcdMeccanismoFragile(const vantor2::TMaterCls& c);
// The partial factor of existing concrete `c` in a brittle mechanism: the
// larger of its γc (1.5 where the record holds none) and the code's.
double GammaCMeccanismoFragile(const vantor2::TMaterCls& c);

// The strengths a concrete member's bar anchorages and laps are laid with
// (daN/cm²): the bar steel's fyk and γs, the concrete's fctk,0.05 and γc,
// of concrete `nCls` and steel `nAcc` (a number out of range leaves that
// material's defaults: 0 strength, γs 1.15, γc 1.5). An existing material
// of an assessment as the assessment reads it (AcciaioValutazione,
// ClsValutazione: fm/FC where the tests' mean is stored), the bond over the
// brittle factor (GammaCMeccanismoFragile: a bar pulling out gives no
// warning); otherwise the records as entered. The checks' bar layout, the
// beam and column lines and their sheets all read this one.
struct TMaterialiAderenzaCA {
    float fyk = 0, GammaS = 1.15f, fctk = 0, GammaC = 1.5f;
    float fck = 0; // the concrete's strength as read (the rules that take fctk from it)
    // The model's code: whose bond rule the anchorages read.
    vantor::TNormativa Norma = vantor::TNormativa::DM2018;
};
TMaterialiAderenzaCA MaterialiAderenzaCA(const nubrel::TInputMovra& m, int nCls, int nAcc);

// The steel numbers a concrete member's bars and stirrups are checked with:
// the storey's preference, else the section type's own bar steel; stirrups
// without a steel of their own take the bars' one. Drawings, schedules and
// the checks read the same pair, so a project whose storeys name no steel
// draws and lists the steel it was checked with. 0 where neither names one.
struct TAcciaiSezioneCA {
    int Barre = 0, Staffe = 0;
};
TAcciaiSezioneCA AcciaiSezioneCA(const nubrel::TInputMovra& m, int tipologia, int piano, bool colonna);

// Whether the concrete member of section type `tipologia` on storey `piano`
// is an existing one, its properties from tests: the section type's
// concrete, or its bars' steel (that of the bars put in for it,
// `acciaioFerri`, else the bar steel it is checked with; 0 for none),
// marked so in the materials. Such a member keeps the code's bar minima and detailing rules
// waived; its strengths stay those its materials give. False for a section
// type the model does not hold.
bool EsistenteSezioneCA(const nubrel::TInputMovra& m, int tipologia, int piano, bool colonna, int acciaioFerri = 0);
// The steel of the bars put in for member (piano, num), 0 when it has none.
int AcciaioFerriAstaCA(const nubrel::TInputMovra& m, int piano, int num);

// The preferences of storey `piano`; an Italian range error for a storey
// the preferences do not hold.
checkdata::TPreferenzeVerifichePiano& PrefPianoCA(checkdata::TPreferenzeVerifiche& p, int piano);

} // namespace checks
