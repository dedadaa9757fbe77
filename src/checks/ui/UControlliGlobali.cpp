#include "checks/ui/UControlliGlobali.h"

#include <QApplication>

#include "checkdata/preparation/UFunzioniVerifiche.h"
#include "checkdata/preparation/UModelloVerifiche.h"
#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checks/global/UCheck_Struttura.h"
#include "checks/global/UControlliGlobaliCalcolo.h"
#include "checks/ui/UForm_Controllo_Regolarita.h"
#include "checks/ui/UFormVerificaSLD.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Progresso.h"

namespace checks {

bool MostraControlliGlobali(QWidget* parent, const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& calc,
                            const std::string& base, const checkdata::TPreferenzeVerifiche* preferenze)
{
    const auto& p = preferenze ? *preferenze : checkdata::PreferenzeVerifiche();
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    corlin::TVetDatiInviluppo definizioni;
    m.DatiGenModello.getDatiInviluppi(definizioni);
    corlin::TPreparaDatiInviluppo inviluppo;
    inviluppo.inizializza(definizioni, &calc);

    // Regularity: read first, computed only when missing.
    TdatiStruCA r;
    if (CalcolaRegolaritaSeManca(m, calc, inviluppo, base, p, r, &vantor::progresso())) {
        TFormRegolarita f(parent);
        const bool ignoraGerarchia =
            !p.Varie.Gerarchia_Resistenze_Progetta && !p.Varie.Gerarchia_Resistenze_Verifica;
        const int esito = f.ShowModal(ignoraGerarchia, p.Varie.ControlloRegolatita_StimaTipologia,
                                      p.Varie.ControlloRegolatita_EffettoImperfezioni, p.Varie.CalcolaCoeffTeta, m,
                                      p.Varie.ControlloRegolatita_VisSempreIlForm, r);
        if (esito == 2)
            return false;
    }

    // Drift and pounding.
    if (!checkdata::VerificheSpostamentiRichieste(p, m.DatiGenModello.zonaSismicaPerCalcolo())) {
        TVerificaSLD::CreaFileAzzerato(base);
        return true;
    }
    TFormVerificaSLD f(parent);
    f.Verifica.ShowSLO = checkdata::VerificaSLOSpostamentiAttiva(m);
    f.Verifica.EsitoVerifiche = d.Stati.StatoVerifiche;
    return f.ShowModal(m, calc, inviluppo, p, base, p.Sld.VisSempreIlForm) != 2;
}

} // namespace checks
