/*
 * Drives a seismic assessment from data preparation to the final state of the buttons, keeping a
 * log that can be exported as rich text. Timer1Timer is the whole run: it prepares the solver
 * input, reports what the preparation found, then hands control to the solver, which calls back
 * for progress, messages and the check of each step. Those callbacks run inside the same call, so
 * the window stays alive only because they pump its messages. Buttons do not act directly: they
 * set flags that the callbacks read after pumping and pass on as stop.
 */
#include "calcrun/pga/UCalcoloPGA.h"

#include <cctype>
#include <cstdio>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Codifica.h"

namespace calcrun {

namespace {
// Colours here hold red in the high byte and blue in the low one; Rtf compares against this value
// to choose the table entry.
constexpr uint32_t Blu = 0x0000FF;
}

// Works on code points, not bytes. The accented range lies 0x20 above its capitals, so à (E0)
// becomes À (C0); F7 is the division sign and is skipped, and FF is left out because its capital
// is not 0x20 below.
std::string Maiuscolo(const std::string& s)
{
    std::string r;
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t c = vantor::LeggiCarattereUtf8(s, i);
        if (c < 128)
            c = static_cast<char32_t>(std::toupper(static_cast<int>(c)));
        else if ((c >= 0xE0 && c <= 0xFE && c != 0xF7))
            c -= 0x20;
        vantor::AggiungiUtf8(r, c);
    }
    return r;
}

TMotoreCalcoloPGA::TMotoreCalcoloPGA(nubrel::TInputMovra& modello, corlin::TDatiCalcoloSEF& lin,
                                     corlin::TDatiCalcoloPGA& pga, TVistaPGA vista, corlin::TPGA_CallbackPasso passo)
    : m_(modello), lin_(lin), pga_(pga), vista_(std::move(vista)), passo_(std::move(passo))
{
    // The parameter has been moved from, so the member is tested. The default check keeps a
    // reference to this object's Log and must not outlive it.
    if (!passo_)
        passo_ = PassoPGASenzaVerifiche(Log);
}

void TMotoreCalcoloPGA::Aggiorna()
{
    if (vista_.Aggiorna)
        vista_.Aggiorna();
}

std::string TMotoreCalcoloPGA::CaptionContinua() const
{
    // The accelerator moves from C to o at the first tick: the caption goes from &Continua (60) to
    // C&ontinua (59).
    return (attesaContinuaManuale ? "&Continua (" : "C&ontinua (") + std::to_string(contContinua) + ")";
}

void TMotoreCalcoloPGA::AvanzamentoCalcoloPGA(int perc, const std::string& testo, bool& stop, bool titolo, bool conta)
{
    // Repeated calls at the same percentage rewrite the last line instead of adding one. Three
    // counted calls at a new 40% give the plain text, then Passo 1, then Passo 2 on the same line.
    // An oldPerc of -1 makes the first call of a run open a new line.
    if (perc == oldPerc && conta && !Log.empty()) {
        ++contFase;
        Log.back().Testo = testo + "    Passo " + std::to_string(contFase);
    } else {
        contFase = 0;
        Log.push_back({testo + "    ", titolo, titolo ? Blu : 0});
    }
    oldPerc = perc;
    percentuale = perc;
    stop = calcoloTerminato;
    if (stop)
        Log.push_back({"Interruzione in corso..."});
    Aggiorna();
    if (vista_.PompaMessaggi)
        vista_.PompaMessaggi();
    // Read again because a click on the stop button is delivered while messages are pumped;
    // without this the request would wait until the next progress call.
    stop = calcoloTerminato;
}

void TMotoreCalcoloPGA::MessaggioCalcoloPGA(const std::string& testo, bool avviso, bool attendi, bool& stop)
{
    Log.push_back({Maiuscolo(testo)});
    // An error never waits for an answer: it asks for a stop and returns. Only warnings use the
    // buttons and the countdown below.
    if (!avviso) {
        stop = true;
        Aggiorna();
        return;
    }
    // Cleared before the buttons are enabled, so that an answer to an earlier warning cannot end
    // this wait.
    bottonePremuto = 0;
    chiudiAbilitato = true;
    terminaAbilitato = false;
    contContinua = SecondiContinua;
    continuaAuto = false;
    attesaContinuaManuale = true;
    continuaAbilitato = true;
    Aggiorna();
    if (attendi) {
        // The countdown answers within a minute; the bound only guards a
        // window that stopped pumping.
        for (long giri = 0; bottonePremuto == 0 && giri < 100000000L; ++giri)
            if (vista_.PompaMessaggi)
                vista_.PompaMessaggi();
            else
                TimerContinuaTimer();
        // Only Chiudi (1) stops the run. Continua (2), pressed or reached by the countdown, lets
        // it go on.
        stop = bottonePremuto == 1;
    } else {
        stop = false;
    }
    continuaAbilitato = false;
    chiudiAbilitato = false;
    terminaAbilitato = true;
    Aggiorna();
}

void TMotoreCalcoloPGA::Btn_ChiudiClick()
{
    bottonePremuto = 1;
}

void TMotoreCalcoloPGA::Btn_ContinuaClick()
{
    // Disabling the button also silences the countdown, since TimerContinuaTimer returns at once
    // without it.
    continuaAbilitato = false;
    bottonePremuto = 2;
}

void TMotoreCalcoloPGA::TimerContinuaTimer()
{
    if (!continuaAbilitato)
        return;
    attesaContinuaManuale = false;
    --contContinua;
    Aggiorna();
    if (contContinua <= 0) {
        // Set before the simulated click, so that a timed answer can be told from a pressed
        // button.
        continuaAuto = true;
        Btn_ContinuaClick();
    }
}

void TMotoreCalcoloPGA::Timer1Timer()
{
    Log.clear();
    finito = false;
    percentuale = 0;
    ColoreGauge1 = ColoreGauge2 = 0;
    calcoloTerminato = false;
    oldPerc = -1;
    riuscito = false;
    bool stop = false;
    bool fallita = false;
    femprep::TVetPreparaDatiCalcoloErrori errori;
    AvanzamentoCalcoloPGA(0, "Preparazione dei dati", stop, false, true);
    if (stop) {
        MessaggioCalcoloPGA("Calcolo interrotto dall'utente", false, false, stop);
        fallita = true;
    } else {
        m_.resettaDatiCalcolo();
        corlin::TNodiEstremiMuro nodi;
        corlin::TPlot3DDatiGr plot;
        femprep::TDatiPianiCalcolo piani;
        auto progresso = [this](int p, const std::string& t, bool& s, int, bool conta) {
            AvanzamentoCalcoloPGA(p, t, s, false, conta);
        };
        try {
            femprep::PreparaDatiCalcolo(nullptr, false, m_, sef, nodi, piani, plot, errori, progresso);
        } catch (const std::exception& e) {
            // Whatever was gathered before the exception is dropped, so only the internal error is
            // reported; fallita then keeps the solver from starting.
            errori.clear();
            MessaggioCalcoloPGA(std::string("Errore interno. ") + e.what(), false, false, stop);
            fallita = true;
        }
        if (!errori.empty()) {
            Log.push_back({std::string(73, '-')});
            for (std::size_t i = 0; i < errori.size() && !stop; ++i) {
                // A warning waits for an answer only at the last of a run of equal types: types A,
                // A, B wait at the second and third. The size test comes first and protects the
                // access to the next record.
                const bool ultimoDelGruppo = i + 1 == errori.size() || errori[i + 1].tipo != errori[i].tipo;
                // A separate flag, because an error sets it to true: copying that into stop would
                // end the loop at the first error, and the remaining ones would not be listed.
                bool s = false;
                MessaggioCalcoloPGA(femprep::TestoErrorePreparaDatiCalcolo(m_, errori[i]), errori[i].warning,
                                    ultimoDelGruppo, s);
                if (!errori[i].warning)
                    fallita = true;
                else if (s)
                    stop = true; // Chiudi on a warning ends the run
            }
            Log.push_back({std::string(73, '-')});
        }
        if (!fallita && !stop) {
            Log.push_back({"Nodi : " + std::to_string(sef.NumNodi) + " - " + "Elementi beam : " +
                           std::to_string(sef.NumAste)});
            pga_.inizializza(&lin_);
            auto msg = [this](const std::string& t, bool a, bool w, bool& s) { MessaggioCalcoloPGA(t, a, w, s); };
            auto av = [this](int p, const std::string& t, bool& s, bool ti, bool c) { AvanzamentoCalcoloPGA(p, t, s, ti, c); };
            try {
                riuscito = pga_.avviaSalvaCalcolo(sef, &nodi, plot, 0, msg, av, passo_, true);
            } catch (const EPassoPGA& e) {
                // A check that cannot run says why in its own words.
                MessaggioCalcoloPGA(e.Messaggio(), false, false, stop);
            } catch (const std::exception& e) {
                MessaggioCalcoloPGA(std::string("Errore interno. ") + e.what(), false, false, stop);
            }
            // The state is changed only after success; a stop, an error or an exception leaves
            // riuscito false.
            if (riuscito)
                m_.DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = 2;
        }
    }
    // Every path ends here, failures included, so the window can be closed in any case.
    terminaAbilitato = false;
    chiudiAbilitato = true;
    continuaAbilitato = false;
    finito = true;
    Aggiorna();
}

corlin::TPGA_CallbackPasso PassoPGASenzaVerifiche(std::vector<TRigaLogPGA>& log)
{
    // The log is captured by reference and must outlive the callback. Only the first multiplier is
    // used: 1.25 gives the line starting with Moltiplicatore 1.25.
    return [&log](bool, bool, double l1, double, double, double, double, corlin::TPGA_Stato&) {
        char t[128];
        std::snprintf(t, sizeof t, "Moltiplicatore %.2f: verifiche degli elementi non disponibili in questa versione", l1);
        log.push_back({t});
        return false;
    };
}

std::string TMotoreCalcoloPGA::Rtf() const
{
    std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Courier New;}}{\\colortbl;\\red0\\green0\\blue0;"
                    "\\red0\\green0\\blue255;\\red0\\green128\\blue0;\\red255\\green0\\blue0;}\\f0\\fs18\n";
    for (const auto& l : Log) {
        // Indices into the colour table of the header, whose entry 0 is the empty default: 1
        // black, 2 blue, 3 green, 4 red. Any other colour falls back to black.
        const int colore = l.Colore == Blu ? 2 : l.Colore == 0x008000 ? 3 : l.Colore == 0xFF0000 ? 4 : 1;
        r += "\\cf" + std::to_string(colore) + (l.Grassetto ? "\\b " : "\\b0 ");
        // The text becomes single bytes, as the header's code page expects. Backslash and braces
        // are RTF syntax and need a backslash before them, or a brace in a message would break the
        // document's groups.
        for (unsigned char ch : vantor::Utf8ToAnsi(l.Testo)) {
            if (ch == '\\' || ch == '{' || ch == '}') {
                r += '\\';
                r += static_cast<char>(ch);
            } else if (ch >= 128) {
                // Bytes from 128 up are written as hexadecimal escapes, so the document stays
                // plain ASCII: E8 becomes \'e8.
                char b[8];
                std::snprintf(b, sizeof b, "\\'%02x", ch);
                r += b;
            } else {
                r += static_cast<char>(ch);
            }
        }
        r += "\\par\n";
    }
    r += "}\n";
    return r;
}

} // namespace calcrun
