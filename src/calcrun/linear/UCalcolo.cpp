#include "calcrun/linear/UCalcolo.h"

#include <new>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/vantor/Umesh.h"

namespace calcrun {

TMotoreCalcolo::TMotoreCalcolo(TPassiCalcolo passi, TVistaCalcolo vista)
    : passi_(std::move(passi)), vista_(std::move(vista))
{
}

void TMotoreCalcolo::Pompa()
{
    if (vista_.PompaMessaggi)
        vista_.PompaMessaggi();
}

void TMotoreCalcolo::Progresso(int p, const std::string& t)
{
    percentuale = p;
    testoStato = t;
    if (vista_.Progresso)
        vista_.Progresso(p, t);
}

void TMotoreCalcolo::SegnalaFallimento()
{
    // The solver may have reached "Calcolo completato" before its results
    // failed to be written: the header must not say so.
    Progresso(0, TestoCalcoloNonEseguito);
}

void TMotoreCalcolo::MessaggioDaEccezione(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
        ListaMsg.AggiungiMessaggioCodice(5, "", 0, 0);
    } catch (const vantor::Umesh::EMeshError& x) {
        ListaMsg.AggiungiMessaggioCodice(6, x.what(), 0, 0);
    } catch (const std::exception& x) {
        ListaMsg.AggiungiMessaggioCodice(4, x.what(), 0, 0);
    } catch (...) {
        ListaMsg.AggiungiMessaggioCodice(4, "", 0, 0);
    }
}

void TMotoreCalcolo::Timer1Timer()
{
    Pompa();
    faseCalcolo = TFaseCalcolo::FC_PreparazioneDati;
    tempoIniziale = std::chrono::steady_clock::now();
    riuscito = false;
    try {
        if (passi_.Reset)
            passi_.Reset(*this);
        oldPerc = -1;
        contFase = 0;
        bottonePremuto = 0;
        Progresso(0, "Preparazione dei dati");
        const bool fp = passi_.PresenzaIsolatoriFP && passi_.PresenzaIsolatoriFP();
        if (fp && passi_.IterazioneIsolatoriFP)
            passi_.IterazioneIsolatoriFP(*this);
        if (!ListaMsg.PresenzaErrori() && !calcoloTerminato && passi_.Preparazione)
            passi_.Preparazione(*this);
        // An interruption during the preparation ends the road like an error.
        if (calcoloTerminato && !ListaMsg.PresenzaErrori())
            ListaMsg.AggiungiMessaggioCodice(3, "", 0, 0);
        if (!ListaMsg.PresenzaErrori()) {
            if (fp && passi_.InstallaIsolatoriFP)
                passi_.InstallaIsolatoriFP(*this);
            if (vista_.Caption)
                vista_.Caption(passi_.Caption ? passi_.Caption() : std::string("Calcolo"));
        }
    } catch (...) {
        MessaggioDaEccezione(std::current_exception());
    }
    if (ListaMsg.empty()) {
        EseguiFasiCalcolo();
    } else {
        MostraPannelloMessaggi(true);
        if (ListaMsg.PresenzaErrori() && passi_.FineCalcolo) {
            // The road stops here: the caller learns it now, Chiudi follows.
            faseCalcolo = TFaseCalcolo::FC_None;
            passi_.FineCalcolo(false);
        }
        if (ListaMsg.PresenzaErrori()) {
            // Only Chiudi remains; the window may close.
            faseCalcolo = TFaseCalcolo::FC_None;
            SegnalaFallimento();
            if (vista_.AggiornaPannello)
                vista_.AggiornaPannello();
        }
    }
}

void TMotoreCalcolo::EseguiSenzaAttese()
{
    Timer1Timer();
    if (faseCalcolo == TFaseCalcolo::FC_PreparazioneDati && continuaAbilitato)
        BtnContinuaClick();
}

void TMotoreCalcolo::EseguiFasiCalcolo()
{
    Pompa();
    faseCalcolo = TFaseCalcolo::FC_CalcoloMesh;
    try {
        const int nPushover = passi_.NumAnalisiPushover && passi_.AnalisiPushover ? passi_.NumAnalisiPushover() : 0;
        if (calcoloTerminato)
            ListaMsg.AggiungiMessaggioCodice(3, "", 0, 0);
        else if (nPushover > 0) {
            // One pushover per analysis of the list; an interruption or an
            // error stops the list (the driver has said why).
            for (int i = 0; i < nPushover && !calcoloTerminato && !ListaMsg.PresenzaErrori(); ++i)
                passi_.AnalisiPushover(*this, i,
                                       "Fase " + std::to_string(i + 1) + "/" + std::to_string(nPushover) + " : ");
        } else if (passi_.CalcoloLineare)
            passi_.CalcoloLineare(*this);
        if (calcoloTerminato && !ListaMsg.PresenzaErrori())
            ListaMsg.AggiungiMessaggioCodice(3, "", 0, 0);
        if (!ListaMsg.PresenzaErrori() && passi_.RisultatiPresenti)
            passi_.RisultatiPresenti();
    } catch (...) {
        MessaggioDaEccezione(std::current_exception());
    }
    riuscito = !ListaMsg.PresenzaErrori();
    faseCalcolo = TFaseCalcolo::FC_None;
    if (!riuscito)
        SegnalaFallimento();
    if (passi_.FineCalcolo)
        passi_.FineCalcolo(riuscito);
    if (ListaMsg.PresenzaErrori() || continuaAuto) {
        MostraPannelloMessaggi(true);
    } else if (!ListaMsg.empty()) {
        MostraPannelloMessaggi(true);
    } else {
        chiusa = true;
        if (vista_.Chiudi)
            vista_.Chiudi();
    }
    continuaAbilitato = false;
    if (vista_.AggiornaPannello)
        vista_.AggiornaPannello();
}

void TMotoreCalcolo::MostraPannelloMessaggi(bool show)
{
    pannelloVisibile = show;
    listaVisibile = show && !ListaMsg.empty();
    continuaAbilitato = show && !ListaMsg.PresenzaErrori();
    contContinua = SecondiContinua;
    if (show)
        continuaAuto = false;
    if (vista_.AggiornaPannello)
        vista_.AggiornaPannello();
}

void TMotoreCalcolo::TimerContinuaTimer()
{
    if (!continuaAbilitato)
        return;
    --contContinua;
    if (vista_.AggiornaPannello)
        vista_.AggiornaPannello();
    if (contContinua <= 0) {
        continuaAuto = true;
        BtnContinuaClick();
    }
}

void TMotoreCalcolo::BtnContinuaClick()
{
    if (!continuaAbilitato)
        return;
    const bool automatico = continuaAuto;
    continuaAbilitato = false; // the countdown stops
    switch (faseCalcolo) {
    case TFaseCalcolo::FC_PreparazioneDati:
        MostraPannelloMessaggi(false);
        continuaAuto = automatico;
        EseguiFasiCalcolo();
        break;
    case TFaseCalcolo::FC_CalcoloMesh:
    case TFaseCalcolo::FC_CalcoloTelai:
        bottonePremuto = 2;
        break;
    case TFaseCalcolo::FC_None:
        break;
    }
}

void TMotoreCalcolo::BtnUscitaClick()
{
    bottonePremuto = 1;
    faseCalcolo = TFaseCalcolo::FC_None;
    // Closing disables both timers.
    continuaAbilitato = false;
    chiusa = true;
    if (vista_.Chiudi)
        vista_.Chiudi();
}

void TMotoreCalcolo::Button1Click()
{
    calcoloTerminato = true;
}

void TMotoreCalcolo::AvanzamentoCalcolo(int perc, const std::string& testo, bool& stop, int, bool contaPassi)
{
    std::string t = testo;
    if (faseCalcolo == TFaseCalcolo::FC_CalcoloMesh && tipoModello == 1) {
        perc = oldPerc;
        t = "Verifica dati";
    }
    std::string suffisso;
    if (perc == oldPerc && contaPassi) {
        ++contFase;
        suffisso = "Passo " + std::to_string(contFase);
    } else {
        contFase = 0;
    }
    oldPerc = perc;
    stop = calcoloTerminato;
    Progresso(perc, stop ? std::string("Interruzione in corso...") : t + "    " + suffisso);
    Pompa();
    stop = calcoloTerminato;
}

void TMotoreCalcolo::MessaggioCalcolo(corlin::TDatiCalcoloSEF* mittente, const corlin::TSefInput& input, double,
                                      bool& abort)
{
    if (mittente)
        ListaMsg.AggiungiMessaggioSolutore(input, mittente->GetInfoUscita());
    MostraPannelloMessaggi(true);
    // The countdown answers Continua within a minute unless an error waits,
    // and then only Chiudi leaves; the bound only guards a window that no
    // longer pumps (it closed): it answers Chiudi.
    for (long giri = 0; bottonePremuto == 0; ++giri) {
        Pompa();
        if (chiusa || giri > 100000000L)
            bottonePremuto = 1;
    }
    abort = bottonePremuto == 1;
    if (abort)
        faseCalcolo = TFaseCalcolo::FC_None;
    else
        MostraPannelloMessaggi(false);
    bottonePremuto = 0;
}

} // namespace calcrun
