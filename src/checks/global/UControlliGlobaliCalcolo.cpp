/*
 * Runs the regularity step and then the displacement step, both on one envelope preparer set up
 * from the model's own definitions. The regularity record on disk doubles as a cache: a non-zero
 * Versione after reading ends the step with no calculation. The displacement step does not look at
 * what the regularity step returned, and it leaves either computed results or a zeroed file.
 */
#include "checks/global/UControlliGlobaliCalcolo.h"

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/global/UCheck_Struttura.h"
#include "checks/global/UVerificaSLD.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Progresso.h"

namespace checks {

bool CalcolaRegolaritaSeManca(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                              corlin::TPreparaDatiInviluppo& inviluppo, const std::string& base,
                              const checkdata::TPreferenzeVerifiche& p, TdatiStruCA& r, vantor::Progresso* prog)
{
    const std::string fileCtrl = base + SuffissoCtrlStru;
    // This branch overwrites what an earlier run saved under the same base name, so outcomes of a
    // step no longer asked for do not linger.
    if (!p.Varie.ControlloRegolatita_Esegui || m.DatiGenModello.StrutturaDatiGenerali.Sito.ZonaSismica == 0) {
        r = TdatiStruCA{};
        r.Versione = VersioneCtrlStru;
        r.Salva(fileCtrl);
        return false;
    }
    r.Legge(fileCtrl);
    if (r.Versione != 0)
        return true;
    if (prog) {
        prog->SetText("Controllo regolarità");
        prog->SetMaximum(100);
        prog->Show();
    }
    try {
        EseguiControlliStruttura(p.Varie.ControlloRegolatita_StimaTipologia, p.Varie.ControlloRegolatita_LsAvanzato,
                                 p.Varie.ControlloRegolatita_EffettoImperfezioni, p.Varie.CalcolaCoeffTeta, m, calc,
                                 inviluppo, r, prog);
    } catch (...) {
        // The progress window is closed before the exception travels on. The save below is then
        // skipped, so a failed calculation writes no record.
        if (prog)
            prog->Close();
        throw;
    }
    r.Salva(fileCtrl);
    if (prog)
        prog->Close();
    return true;
}

void CalcolaControlliGlobali(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc, const std::string& base,
                             const checkdata::TPreferenzeVerifiche& p)
{
    corlin::TVetDatiInviluppo definizioni;
    m.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inviluppo;
    inviluppo.inizializza(definizioni, &calc);
    TdatiStruCA r;
    CalcolaRegolaritaSeManca(m, calc, inviluppo, base, p, r);
    if (!checkdata::VerificheSpostamentiRichieste(p, m.DatiGenModello.zonaSismicaPerCalcolo())) {
        TVerificaSLD::CreaFileAzzerato(base);
        return;
    }
    TVerificaSLD v;
    // Both members are set before VerificheSLD runs, because that call takes neither of them as an
    // argument.
    v.ShowSLO = checkdata::VerificaSLOSpostamentiAttiva(m);
    v.EsitoVerifiche = m.DatiGenModello.StrutturaDatiGenerali.Stati.StatoVerifiche;
    v.VerificheSLD(m, calc, inviluppo, p, base);
}

} // namespace checks
