// The theory of the checks (chapter code 42): for a report imported from a
// model, the theory of each material the model uses, written by the same
// texts as the calculation report's (under the general report's paragraph
// titles, in its body font); for a report compiled by hand, the engineer's
// text of the editor's theory page.
#include <string>
#include <vector>

#include "modules/ovrum/UOvrumStampa.h"
#include "modules/ovrum/UOvrumStampa_Interno.h"
#include "platform/vantor/Rtfdoc.h"
#include "report/input/URelazione_Teoria.h"

namespace v = vantor;

namespace ovrum {

using namespace report;

namespace {

bool FattaSLV(const TOvrum& r, TFamigliaRiepilogo f, TVerificaRiepilogo k)
{
    return r.SL.Verifiche[f][SR_SLV][k].Eseguita;
}

// Torsion or its interaction with shear, as the check run kept them.
bool TorsioneFatta(const TOvrum& r, TFamigliaRiepilogo f)
{
    return FattaSLV(r, f, VR_Torsione) || FattaSLV(r, f, VR_TaglioTorsione);
}

} // namespace

report::TSceltaTeoriaCA SceltaTeoriaCAGenerale(const TOvrum& r)
{
    const bool kdq = r.extArch == "kdq";
    report::TSceltaTeoriaCA s;
    s.normativa = r.normativa;
    // The frame program's archives keep no assessment: their text is the
    // design's, whatever the record's flag says.
    s.valutazione = !kdq && r.PGA;
    s.nodiNellElenco = !kdq && r.normativa == v::TNormativa::DM2008 && r.duttilita == 1;
    s.torsionePilastri = TorsioneFatta(r, FR_PilastroCA);
    // The beams' flags govern the foundation beams' list too; the frame
    // program's beams always list torsion.
    s.torsioneTravi = kdq || TorsioneFatta(r, FR_TraveCA);
    s.sezioneTorsione = s.torsionePilastri || TorsioneFatta(r, FR_TraveCA);
    s.gerarchia = kdq || r.Gerarchia_Resistenze_Progetta || r.Gerarchia_Resistenze_Verifica;
    // The cyclic shear, the elastic spectrum's cap on shear and the
    // non-dissipative walls are preferences the record does not keep: the
    // general report does not state them.
    return s;
}

std::vector<TTeoriaMateriale> TeorieMaterialiGenerale(const TOvrum& r)
{
    std::vector<TTeoriaMateriale> t;
    if (!r.Importato)
        return t;
    const std::string& e = r.extArch;
    const auto& m = r.CarMat;
    if (m.UsatoCls && (e == "mvq" || e == "zvt" || e == "kdq"))
        t.push_back(TTeoriaMateriale::CA);
    if (m.UsatoAccCarp)
        t.push_back(TTeoriaMateriale::Acciaio);
    if (m.UsatoLegno)
        t.push_back(TTeoriaMateriale::Legno);
    if (m.UsatoMur && (e == "mvq" || e == "zvt"))
        t.push_back(TTeoriaMateriale::Muratura);
    return t;
}

void StampaTeoriaVerificheGenerale(const TContestoStampa& c)
{
    const TOvrum& r = *c.r;
    const std::string pre = PrefissoFontGenerale(r);
    StampaTitoloCapitoloGenerale(c, " Teoria verifiche Stati Limite");
    RigaVuotaGenerale(pre);
    RigaVuotaGenerale(pre);
    if (r.Importato) {
        // The engineer's page is not printed: the sections are the theory.
        for (const TTeoriaMateriale t : TeorieMaterialiGenerale(r)) {
            switch (t) {
            case TTeoriaMateriale::CA:
                StampaTitoloParagrafoGenerale(c, pre + "- Elementi in C.A. -");
                TestoTeoriaElementiCA(SceltaTeoriaCAGenerale(r), pre);
                RigaVuotaGenerale(pre);
                RigaVuotaGenerale(pre);
                break;
            case TTeoriaMateriale::Acciaio:
                StampaTitoloParagrafoGenerale(c, pre + "- Elementi in Acciaio -");
                TestoTeoriaElementiAcciaio(r.normativa, pre);
                RigaVuotaGenerale(pre);
                RigaVuotaGenerale(pre);
                break;
            case TTeoriaMateriale::Legno:
                StampaTitoloParagrafoGenerale(c, pre + "- Elementi in Legno -");
                TestoTeoriaElementiLegno(pre);
                break;
            case TTeoriaMateriale::Muratura:
                StampaTitoloParagrafoGenerale(c, pre + "- Elementi in Muratura -");
                TestoTeoriaElementiMuratura(r.normativa, pre);
                break;
            }
        }
        v::StampaAlign = 3;
        return;
    }
    ParagrafoRigheGenerale(pre, r.TeoriaVerif, 3);
}

} // namespace ovrum
