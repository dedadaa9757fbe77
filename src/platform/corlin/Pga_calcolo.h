#pragma once
// The linear seismic assessment run: the model is solved once, then the
// seismic action is raised step by step (the response of a linear model
// scales with it) and after each step the caller's check routine says which
// limit states still hold. The first step at which a limit state fails
// bounds its capacity multiplier. A step at which no check ran leaves every
// capacity undetermined: the run then ends without results.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/corlin/Pga_preferenze.h"
#include "platform/corlin/Pga_strutturedati.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/vantor/Strutture.h"

namespace corlin {

// Slots 0 SLV elements, 1 SLD drift, 2 SLC elements, 3 SLO drift, 4 SLD
// elements, 5-19 failure kinds; 1 satisfied so far, 2 failed at some step.
using TPGA_Stato = std::array<uint8_t, 20>;
// The per-step check: first and last step, the five multipliers, the state.
// Returns false when it ran no check at all.
using TPGA_CallbackPasso = std::function<bool(bool primo, bool ultimo, double l1, double l2, double l3, double l4,
                                              double l5, TPGA_Stato& stato)>;
// A message of the run: text, warning (false: error, the run stops), wait
// for the user; stop (returned).
using TPGA_CallbackMessaggio = std::function<void(const std::string&, bool avviso, bool attendi, bool& stop)>;
// Progress: percent, text, stop (returned), heading line, step counting.
using TPGA_CallbackAvanzamento = std::function<void(int, const std::string&, bool& stop, bool titolo, bool conta)>;

struct TPGA_Risultati {
    std::vector<double> Lambda;   // multiplier of each step
    bool VerificheEseguite = false;
    TPGALamda Capacita;           // per slot 0..4 (100000: not reached)
    TPGA_UscitaElementi Elementi; // per solver element (empty in results stored before it was kept)

    // The capacity multiplier of slot `slot` (0 to 4, as Capacita): the
    // step at which its limit state first failed, capped by the last step
    // the run made (a state that held at every step is given that step: the
    // run shows no more than that, and its "not reached" mark is no
    // capacity); 0 for a run without steps. Another slot is a range error.
    double MoltiplicatoreCapacita(int slot) const;
};

// The preference window: shows `p` for the assessment kind, the design code,
// the seismic zone and the non-linear analysis, and returns 1 when the user
// confirms (then `p` holds the values shown).
using TFormPreferenzePGA =
    std::function<int(TPGA_PreferenzeCalcolo& p, int tipo, vantor::TNormativa normativa, int zona, bool nonLineare)>;

class TDatiCalcoloPGA {
public:
    // The program installs its window at start; tests install their own.
    static void ImpostaFormPreferenze(TFormPreferenzePGA form);

    static constexpr int NumPassi = 15;
    static constexpr double PassoLambda = 0.1;

    void setNomeFileCalcolo(const std::string& nome) { nome_ = nome; }
    void setNomeFilePreferenze(const std::string& nome);
    const std::string& getNomeFileCalcolo() const { return nome_; }
    // The linear calculation whose results the checks read.
    void inizializza(TDatiCalcoloSEF* lineare) { lin_ = lineare; }

    // Solves `input` into the linear object and steps the action. True when
    // every step ran its checks and the results were stored.
    bool avviaSalvaCalcolo(const TSefInput& input, const TNodiEstremiMuro* nodi, const TPlot3DDatiGr& plot,
                           int numCarichi, const TPGA_CallbackMessaggio& messaggio,
                           const TPGA_CallbackAvanzamento& avanzamento, const TPGA_CallbackPasso& passo, bool log);
    // The stored results; a missing or damaged file raises an error.
    TPGA_Risultati Leggi() const;
    // The per-element output of the run in progress: sized to the solver
    // input when the run starts, written by the step's checks, stored with
    // the results.
    TPGA_UscitaElementi& UscitaElementi() { return uscita_; }
    const TPGA_UscitaElementi& UscitaElementi() const { return uscita_; }

    // The assessment preferences of the file named by setNomeFilePreferenze;
    // the defaults when the file does not exist (or no file is named and
    // none were stored). The file is read again when it has changed since
    // the last read, so that every reader sees the stored values. A damaged
    // file raises its error.
    TPGA_PreferenzeCalcolo getPreferenze() const;
    void getPreferenze(TPGA_PreferenzeCalcolo& p) const { p = getPreferenze(); }
    // Stores changed preferences in the file and in the object. Values out
    // of range, or a file that cannot be written, raise an error and leave
    // both as they were.
    void aggiornaValoriPreferenze(const TPGA_PreferenzeCalcolo& p);
    // Shows the preferences in the window; when confirmed (1) they are
    // stored. A damaged file is reported and the window starts from the
    // defaults; values the store refuses raise its error.
    int visualizzaFormPreferenze(int tipo, vantor::TNormativa normativa, int zona, bool nonLineare);

private:
    std::string nome_, nomePref_;
    TPGA_UscitaElementi uscita_;
    // The preferences last read or stored, and the file state they match
    // (its size and the CRC-32 of its bytes: a file put back with an older
    // content is read again, whatever its time).
    struct TStatoPreferenze {
        bool valido = false, esiste = false;
        uint32_t impronta = 0;
        std::uintmax_t dimensione = 0;
        uint64_t scritture = 0;
        TPGA_PreferenzeCalcolo valori;
    };
    mutable TStatoPreferenze pref_;
    TDatiCalcoloSEF* lin_ = nullptr;
};

} // namespace corlin
