// The check lines of a lattice beam, printed to the report and shown in the
// inspector from one list.
#include "modules/prem/TBS2_TipiBase.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Rtfdoc.h"

namespace prem {

// Turns a list of check rows into a report table or an inspector group; both methods take row 0 as
// the title and the others as check lines, and throw on an empty list before any output.
void TPREM_ClassDatiVer::StampaRtf() const
{
    if (Dati.empty())
        throw vantor::ERangeError("righe della verifica vuote");
    vantor::Rtf_CancellaTab();
    for (float cm : {1.0f, 12.0f, 14.5f})
        vantor::Rtf_AggiungiTab(cm, 0);
    vantor::StampaCr3("");
    vantor::StampaBold = true;
    vantor::StampaCr3(Dati[0].Descr);
    vantor::StampaBold = false;
    for (std::size_t i = 1; i < Dati.size(); ++i)
        vantor::StampaGenCr3("\t" + Dati[i].Descr + "\t: " + Dati[i].Valore + "\t" + Dati[i].Um);
    // Drops the stops again so that the paragraphs printed next do not inherit them.
    vantor::Rtf_CancellaTab();
}

void TPREM_ClassDatiVer::VisVer(IInspectorPrem& ni, IInspectorPrem::Voce* padre, bool collassa) const
{
    if (Dati.empty())
        throw vantor::ERangeError("righe della verifica vuote");
    // The title entry passes -1 where the other rows pass their own CodErr.
    auto* gruppo = ni.AggiungiVoce(padre, Dati[0].Descr, Dati[0].Valore, Dati[0].ImgId, -1);
    for (std::size_t i = 1; i < Dati.size(); ++i)
        ni.AggiungiVoce(gruppo, Dati[i].Descr + " " + Dati[i].Um, Dati[i].Valore, Dati[i].ImgId, Dati[i].CodErr);
    if (collassa)
        ni.Collassa(gruppo);
}

} // namespace prem
