#include "app/results/UControlloGerarchia.h"

#include <filesystem>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/records/UTimbroVerifiche.h"
#include "checks/run/UVerifiche.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Progresso.h"

namespace app {

namespace {

// The progress dialog closed on every way out of a phase.
class TDialogoFase {
public:
    explicit TDialogoFase(const std::string& testo)
    {
        auto& p = vantor::progresso();
        p.SetText(testo);
        p.SetMaximum(100);
        p.SetValue(0);
        p.Show();
    }
    ~TDialogoFase() { vantor::progresso().Close(); }
    TDialogoFase(const TDialogoFase&) = delete;
    TDialogoFase& operator=(const TDialogoFase&) = delete;
};

} // namespace

TEsitoControlloGerarchia ControllaGerarchiaResistenze(nubrel::TInputMovra& modello, const std::string& base,
                                                       const std::string& fileCalcolo, bool flagEseguiVerifica)
{
    using F = checks::TTipoFaseVerifica;
    TEsitoControlloGerarchia esito;
    const auto& d = modello.DatiGenModello.StrutturaDatiGenerali;
    if (d.Codici.TipoIntervento != nubrel::TTipoCalcoloIndicatore::Progetto)
        return esito;
    const auto& pref = checkdata::PreferenzeVerifiche();
    const bool gerarchia = pref.Varie.Gerarchia_Resistenze_Progetta || pref.Varie.Gerarchia_Resistenze_Verifica;
    if (!gerarchia && !flagEseguiVerifica)
        return esito;
    // Joints and capacity design are judged on the results of the model as
    // it is and on the check elements generated from them: before the first
    // calculation, or before any check run, there is nothing to judge yet.
    std::error_code ec;
    if (d.Stati.StatoCalcolo != 2 || d.Stati.StatoVerifiche == 0 ||
        !std::filesystem::is_regular_file(fileCalcolo, ec))
        return esito;

    checkdata::ImpostaNomeFileTmp(base);
    // The phases judge the spans', columns' and joints' records: only
    // records of this model and calculation (the engine stamps again what
    // the phases rewrite).
    using R = checkdata::TFamigliaRecord;
    for (const R f : {R::Travi, R::Pilastri, R::NodiStru}) {
        const auto k = checkdata::ControllaFamigliaRecord(base, f, &modello);
        if (const std::string m = checkdata::MessaggioControlloRecord(f, k); !m.empty()) {
            vantor::dialoghi().Messaggio(m + ".", vantor::TTipoMessaggio::Avviso);
            return esito;
        }
    }
    checks::TMotoreVerifiche motore(modello, base, fileCalcolo);
    const uint8_t inviluppo = motore.SceltaInviluppoBase();
    motore.Vista.InizioFase = [](F, int n) { vantor::progresso().SetMaximum(std::max(n, 1)); };
    motore.Vista.Elemento = [](int n, const std::string&) {
        vantor::progresso().SetValue(n);
        vantor::ElaboraMessaggi();
    };

    if (gerarchia) {
        {
            TDialogoFase dlg(flagEseguiVerifica ? "Controllo Gerarchia Resistenze" : "Preparazione Gerarchia Resistenze");
            if (flagEseguiVerifica)
                motore.EsitoVerificheGlob = checks::EVG_Nessuno;
            motore.VerificaElementi(inviluppo, F::FaseGerResPro, false);
            if (flagEseguiVerifica) {
                // The preparation's own outcome is not the hierarchy's.
                motore.EsitoVerificheGlob = checks::EVG_Nessuno;
                motore.VerificaElementi(inviluppo, F::FaseGerResVer, false);
            }
        }
        esito.Gerarchia = true;
        // Failed means a node that failed: the joints at the foot of a
        // column, which the check leaves "non verificato", turn the phase's
        // outcome negative without failing the hierarchy.
        if (flagEseguiVerifica && motore.PerFase[F::FaseGerResVer].Falliti > 0) {
            esito.GerarchiaFallita = true;
            vantor::dialoghi().Messaggio("Attenzione! Gerarchia Resistenze non rispettata",
                                         vantor::TTipoMessaggio::Avviso);
        }
    }
    if (flagEseguiVerifica) {
        {
            TDialogoFase dlg("Verifica nodi");
            motore.EsitoVerificheGlob = checks::EVG_Nessuno;
            motore.VerificaElementi(inviluppo, F::FaseVerNodiStru, false);
        }
        esito.Nodi = true;
        if (motore.PerFase[F::FaseVerNodiStru].Falliti > 0) {
            esito.NodiFalliti = true;
            vantor::dialoghi().Messaggio("Attenzione: verifica nodi fallita", vantor::TTipoMessaggio::Avviso);
        }
    }
    return esito;
}

TOsservaModificheModello::TOsservaModificheModello(nubrel::TInputMovra& modello) : modello_(modello)
{
    // One change per group of operations: an edit made of several steps is
    // one change to the user.
    chiave_ = modello_.OnModifica.Sottoscrivi([this](int32_t, bool ultima) {
        if (ultima)
            ++modifiche_;
    });
}

TOsservaModificheModello::~TOsservaModificheModello() { modello_.OnModifica.Revoca(chiave_); }

} // namespace app
