// The phases of this library register themselves at start-up: the schedule
// cards and the column table.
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
    // The drawing's own preferences (a sheet run may hold its own).
    if (const auto* p = r.Disegno->Contesto().Pref) {
        s.ScalaReale = p->ScalaReale;
        // On a sheet the card keeps its size on the paper: its texts are
        // then as high as it writes them, none raised over another.
        if (r.Tavola && !s.ScalaReale) {
            int righe = 1;
            ScalaERigheFase(*p, Fase_TabellaPilastri, s.ScalaTavola, righe);
        }
    }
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

// Kept by the linker (see CMakeLists.txt): registers the phases at start-up.
extern "C" {
extern const int movra_registra_disegno_distinte;
const int movra_registra_disegno_distinte = (drawings::RegistraDisegnoDistinte(), 1);
}
