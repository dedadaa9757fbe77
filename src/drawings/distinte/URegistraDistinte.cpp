// The phases of this library, registered by the programs that draw them:
// the schedule cards and the column table.
#include <algorithm>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/distinte/UDisegnoDistintaFerri.h"
#include "drawings/distinte/UGraficizzazione_Tab_Pil.h"
#include "platform/nubrel/Inputmovra.h"

namespace drawings {

namespace {

void DisegnaVoceDistinta(TRichiestaDisegno& r)
{
    if (!r.Disegno)
        return;
    if (!r.Base.empty() && checkdata::NomeFileTmp() != r.Base)
        checkdata::ImpostaNomeFileTmp(r.Base);
    checkdata::TDistintaFerri d;
    {
        checkdata::TFileDistintaFerri f;
        f.Apri(0);
        struct TChiudi {
            checkdata::TFileDistintaFerri& f;
            ~TChiudi() { f.Chiudi(); }
        } chiudi{f};
        if (r.Record < 0 || r.Record >= f.Conta())
            throw EElementoNonPresente("La voce " + std::to_string(r.Chiave) +
                                       " non è più nella distinta dei ferri: "
                                       "l'elenco degli elementi viene aggiornato.");
        f.Leggi(r.Record, d);
    }
    std::string materiale;
    if (r.Modello && d.NumMat >= 1 && d.NumMat <= vantor2::NumMaterialiPerTipo)
        materiale = r.Modello->EditorMateriali.getNomeMateriale(vantor2::TTipoMateriale::AcciaioArmature, d.NumMat);
    if (!DisegnaDistintaFerri(*r.Disegno, d, materiale)) {
        // Nothing to cut: no card with a total of 0.
        if (r.Attenz)
            r.Attenz("Voce " + std::to_string(r.Chiave) + " della distinta senza ferri in alcun piano: non disegnata");
        return;
    }
    r.Disegno->Rigenera_e_Zooma(true);
}

void DisegnaTabellaPilastri(TRichiestaDisegno& r)
{
    if (!r.Disegno)
        return;
    if (!r.Modello)
        throw vantor::EMovra("Disegno della tabella pilastri senza modello");
    if (!r.Base.empty() && checkdata::NomeFileTmp() != r.Base)
        checkdata::ImpostaNomeFileTmp(r.Base);
    auto s = CaricaSchedaTabPil(*r.Modello, r.Record);
    // Drawn for the sheet's scale, that of the run's preferences (a sheet
    // run may hold its own): 1 at true scale.
    const auto* p = r.Disegno->Contesto().Pref;
    s.ScalaFoglio = p && p->ScalaReale ? 1 : std::max(1, r.Scala);
    DisegnaSchedaTabPil(*r.Disegno, s);
    r.Disegno->Rigenera_e_Zooma(true);
}

} // namespace

void RegistraDisegnoDistinte()
{
    RegistraRoutineFase(Fase_DistintaFerri, DisegnaVoceDistinta);
    RegistraRoutineFase(Fase_TabellaPilastri, DisegnaTabellaPilastri);
}

} // namespace drawings
