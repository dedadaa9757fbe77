// Which strengthening the assessment took into account in a column's chord
// rotation: the same model records the run reads (the reinforced-concrete
// jacket of the section type, the FRP wrap, steel jacket or steel straps of
// the column's first model member), so that the report names the kind next
// to the figures the run wrote.
#include "report/engine/URelazioneRinforziPGA.h"

#include <algorithm>
#include <exception>

#include "calcrun/pushover/UPushoverConsolidamenti.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/existing/UContributoConsolidamento.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor2/Tipologie.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace report {

std::string RinforzoColonnaPGARel(const nubrel::TInputMovra& m, const checkdata::TColonna& c)
{
    if (c.Mater != checkdata::MatCA || c.Mat_CA.SezComp)
        return "";
    std::string camicia;
    try {
        const auto& sez = m.EditorTipologie.Tipologia(c.Tipologia);
        if (FormaTipologia(sez.Forma) == TFormaTipologia::Rettangolare) {
            const auto& cons = m.EditorConsolidamenti;
            for (int k = 1; k <= std::min<int>(sez.NumConsolidamenti, 10); ++k) {
                const int i = sez.Consolidamenti[k] - 1;
                if (i < 0 || i >= cons.Conta() || cons.Tipo(i).Tipo != checks::ConsolidamentoCamiciaPilastro)
                    continue;
                const auto& cr = cons.Tipo(i);
                // A jacket without thickness enlarges nothing: the run
                // skips it too.
                if (cr.R[1] >= 0 && cr.R[2] >= 0 && (cr.R[1] > 0 || cr.R[2] > 0)) {
                    camicia = "Camicia in C.A.";
                    break;
                }
            }
        }
        // The run takes a wrap of the member on top of the jacket.
        const auto con = [&](const char* t) { return camicia.empty() ? std::string(t) : camicia + " + " + t; };
        if (c.Aste.Conta() < 1 || (FormaTipologia(sez.Forma) != TFormaTipologia::Rettangolare &&
                                   FormaTipologia(sez.Forma) != TFormaTipologia::Circolare))
            return camicia;
        calcrun::TRinforzoNL rf;
        if (!calcrun::RinforzoAstaDaModello(m, c.Aste.Id[1].Glob, true, true, rf))
            return camicia;
        switch (rf.Tecnica) {
        case calcrun::TTecnicaRinforzo::Frp: {
            // Only a wrap with a thickness at an end confines it.
            for (double p : {0.0, 100.0}) {
                const auto* z = rf.Zona(p);
                if (z != nullptr && z->Spessore > 0)
                    return con("Fasciatura FRP");
            }
            return camicia;
        }
        case calcrun::TTecnicaRinforzo::Nastri:
            return con("Nastri in acciaio");
        case calcrun::TTecnicaRinforzo::Camicia:
            return con("Camicia in acciaio");
        }
    } catch (const std::exception&) {
        // A section type or member the model no longer holds: nothing is
        // known of its strengthening, and the column stays with the plain
        // ones, as the run took it.
    }
    return camicia;
}

std::string RinforzoTravePGARel(const nubrel::TInputMovra& m, const checkdata::TCampata& c)
{
    // The run strengthens a beam's chord rotation with the FRP sheets or
    // strips (class 0, element kinds 3 and 4) of its first model member
    // that lie at an end of it, with an FRP material of the model.
    if (c.Mater != checkdata::MatCA || c.Aste.Conta() < 1 || c.Aste.Id.size() < 2)
        return "";
    try {
        const int g = c.Aste.Id[1].Glob;
        if (g < 1 || g > m.GestioneAste.getNumElemsGlob())
            return "";
        const auto a = m.GestioneAste.getAstaGlob(g);
        if (a.IdFrp < 1 || a.IdFrp > m.GestioneFrp.Conta())
            return "";
        const auto rec = m.GestioneFrp.GetFrp(a.IdFrp);
        const int nf = rec.Materiale();
        if (rec.Classe() != 0 || (rec.TipoElemento() != 3 && rec.TipoElemento() != 4) || nf < 1 ||
            nf > vantor2::NumMaterialiPerTipo || !(m.EditorMateriali.Frp(nf).Efd > 0))
            return "";
        calcrun::TRinforzoNL rf;
        if (!calcrun::RinforzoAstaDaModello(m, g, false, true, rf) || rf.Tecnica != calcrun::TTecnicaRinforzo::Frp)
            return "";
        for (const auto& st : rf.Strisce)
            if (st.Presente && st.Larghezza > 0 && st.Spessore > 0)
                return "Strisce FRP";
    } catch (const std::exception&) {
        // A member the model no longer holds: the span stays with the
        // plain ones, as the run took it.
    }
    return "";
}

} // namespace report
