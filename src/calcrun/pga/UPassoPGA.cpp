#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/pga/UPassoPGA_Pareti.h"
#include "calcrun/pga/UPassoPGA_SLD.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checkdata/strengthening/UVerificheEsistenti.h"
#include "checks/bars/UFerriTravata.h"
#include "checks/generation/UGeneraElementiVerifiche.h"
#include "checks/contract/UPreparaDatiVerifiche.h"
#include "checks/global/UVerificaSLD.h"
#include "checks/joints/UUnioniAcciaioPGA.h"
#include "checks/steel/UVerificaAcciaioLegno.h"
#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_upreparainviluppi.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/nubrel/Invalidazione.h"
#include "platform/vantor/Errori.h"

namespace calcrun {

namespace {

using checks::TTipoFaseVerifica;

// The element phases of a limit state, in the order they run, with the
// family named in the log.
struct TFasePassoPGA {
    TTipoFaseVerifica Fase;
    const char* Famiglia;
};
constexpr TFasePassoPGA FasiPassoPGA[] = {
    {TTipoFaseVerifica::FaseVerCampateElev, "Travi di elevazione"},
    {TTipoFaseVerifica::FaseVerColonne, "Colonne"},
    {TTipoFaseVerifica::FaseVerCampateFond, "Travi di fondazione"},
    {TTipoFaseVerifica::FaseVerNodiStru, "Nodi"},
    {TTipoFaseVerifica::FaseVerPareti, "Pareti"},
    {TTipoFaseVerifica::FaseVerPlatee, "Platee"},
    {TTipoFaseVerifica::FaseVerPlinti, "Plinti"},
};

// The family a phase checks, as the log names it.
std::string FamigliaPassoPGA(TTipoFaseVerifica fase)
{
    for (const auto& f : FasiPassoPGA)
        if (f.Fase == fase)
            return f.Famiglia;
    switch (fase) {
    case TTipoFaseVerifica::FaseVerSolai: return "Solai";
    case TTipoFaseVerifica::FaseTamponamenti: return "Tamponamenti";
    case TTipoFaseVerifica::FaseIdentificaElementiPGA: return "Identifica Elementi PGA";
    default: return "Elementi";
    }
}

// The unchecked elements the log names after its count: the first few, so
// that the line stays readable, and how many more there are.
std::string ElencoNonVerificatiPGA(const std::vector<std::string>& nomi)
{
    constexpr std::size_t Massimo = 5;
    if (nomi.empty())
        return {};
    std::string out = ": ";
    for (std::size_t k = 0; k < nomi.size() && k < Massimo; ++k)
        out += (k > 0 ? "; " : "") + nomi[k];
    if (nomi.size() > Massimo)
        out += "; e altri " + std::to_string(nomi.size() - Massimo);
    return out;
}

// Slots of the failed kinds 0..5 at SLV, SLC and SLD.
constexpr int SlotKindSLVPasso[NumTipiFallimentoPGA] = {7, 5, 9, 8, 6, 10};
constexpr int SlotKindSLCPasso[NumTipiFallimentoPGA] = {13, 11, 15, 14, 12, 10};
constexpr int SlotKindSLDPasso[NumTipiFallimentoPGA] = {18, 17, 9, 19, 16, 10};

// The results of this run are current while its steps check them: the
// generators refuse a model whose calculation is not.
class TStatoCalcoloPassoPGA {
public:
    explicit TStatoCalcoloPassoPGA(nubrel::TInputMovra* m) : m_(m)
    {
        if (m_) {
            auto& s = m_->DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo;
            prima_ = s;
            s = 2;
        }
    }
    ~TStatoCalcoloPassoPGA()
    {
        if (m_)
            m_->DatiGenModello.StrutturaDatiGenerali.Stati.StatoCalcolo = prima_;
    }
    TStatoCalcoloPassoPGA(const TStatoCalcoloPassoPGA&) = delete;
    TStatoCalcoloPassoPGA& operator=(const TStatoCalcoloPassoPGA&) = delete;

private:
    nubrel::TInputMovra* m_;
    uint8_t prima_ = 0;
};

// The checks of a limit state need its results: a calculation that did not
// produce them cannot say whether the limit state holds, and a run that
// went on would report it as never failed.
void ControllaRisultatiPassoPGA(corlin::TDatiCalcoloSEF& lin, uint8_t tipo, const std::string& verifica)
{
    const corlin::TSefInput* in = lin.GetPSefInput();
    if (in == nullptr)
        throw vantor::EMovra("Calcolo non eseguito");
    for (uint8_t t : in->TipiVerifica)
        if (t == tipo)
            return;
    throw EPassoPGA(verifica + ": il calcolo non ha prodotto i risultati dello stato limite, la verifica non " +
                    "può essere eseguita. Disattivarla nelle preferenze del calcolo PGA");
}

// The steel or timber block of a limit state (0 SLV, 1 SLC, 2 SLD).
template <class B>
const B& BloccoPassoPGA(const checkdata::TTreBlocchi<B>& t, int ls)
{
    return ls == 1 ? t.Slc : ls == 2 ? t.Sld : t.Slu;
}

// Block of a limit state in the concrete records: 0 SLV, 1 SLC, 2 SLD.
int BloccoStatoLimitePGA(uint8_t statoLimite)
{
    return statoLimite == StatoLimitePGA_SLC ? 1 : statoLimite == StatoLimitePGA_SLD ? 2 : 0;
}

} // namespace

void TFallimentiPGA::Aggiungi(int tipo)
{
    if (tipo < 0 || tipo >= NumTipiFallimentoPGA)
        throw vantor::ERangeError("tipo di verifica PGA " + std::to_string(tipo));
    VettTipoVerEff[static_cast<std::size_t>(tipo)] = true;
    ++VettTipoVerErr[static_cast<std::size_t>(tipo)];
}

int SlotTipoFallimentoPGA(uint8_t statoLimite, int tipo)
{
    if (tipo < 0 || tipo >= NumTipiFallimentoPGA)
        throw vantor::ERangeError("tipo di verifica PGA " + std::to_string(tipo));
    const int* t = statoLimite == StatoLimitePGA_SLC   ? SlotKindSLCPasso
                   : statoLimite == StatoLimitePGA_SLD ? SlotKindSLDPasso
                                                       : SlotKindSLVPasso;
    return t[tipo];
}

const char* NomeTipoFallimentoPGA(int tipo)
{
    static const char* const nomi[NumTipiFallimentoPGA] = {"PreFle", "TaglioTors", "CapDef",
                                                           "PortFond", "Nodo",       "Tamponamento"};
    if (tipo < 0 || tipo >= NumTipiFallimentoPGA)
        throw vantor::ERangeError("tipo di verifica PGA " + std::to_string(tipo));
    return nomi[tipo];
}

std::string DescrPGA_TipoVerifiche(int codice, vantor::TNormativa normativa)
{
    // The Eurocode names the limit states by their own letters.
    const bool ec = normativa == vantor::TNormativa::Eurocodici;
    switch (codice) {
    case 0: return ec ? "Verifiche SD (Danno severo)" : "Verifiche SLV";
    case 1: return ec ? "Verifica spostamenti DL (Limitazione del danno)" : "Verifica spostamenti SLD";
    case 2: return ec ? "Verifiche NC (Prossimità al collasso)" : "Verifiche SLC";
    case 3: return "Verifica spostamenti SLO";
    case 4: return ec ? "Verifiche DL di resistenza" : "Verifiche SLD di resistenza";
    default: return "Verifiche";
    }
}

bool EseguiPassoPGA(TContestoPassoPGA& c, bool primo, bool ultimo, double l1, double l2, double l3, double l4,
                    double l5, corlin::TPGA_Stato& stato)
{
    const auto& p = c.Preferenze;
    const auto& S = c.Servizi;
    const bool riverifica = p.RiverificaStatiLimite != 0;
    // Infills, collapse and damage element checks belong to the Italian
    // codes' assessment.
    const bool normeItaliane =
        c.Normativa == vantor::TNormativa::DM2008 || c.Normativa == vantor::TNormativa::DM2018;
    std::vector<TRigaLogPGA>* log = c.Vista.Log;
    if (log && log->empty())
        log->push_back({});
    const TRigaLogPGA T = log ? log->back() : TRigaLogPGA{};
    const auto aggiorna = [&] {
        if (c.Vista.Aggiorna)
            c.Vista.Aggiorna();
    };
    const auto mostra = [&](const std::string& s) {
        if (log) {
            log->back() = T;
            log->back().Testo = T.Testo + s;
        }
        aggiorna();
    };
    const auto rosso = [&] {
        if (c.Vista.ColoreGauge1)
            c.Vista.ColoreGauge1(ColorePGA_Rosso);
    };
    const auto descr = [&](int k) { return DescrPGA_TipoVerifiche(k, c.Normativa); };
    const auto s = [&](int k) -> uint8_t& { return stato[static_cast<std::size_t>(k)]; };
    const auto fallito = [&](int slot, int da, int a) {
        if (s(slot) != 2)
            return false;
        for (int k = da; k <= a; ++k)
            if (s(k) != 2)
                return false;
        return true;
    };
    // The last line names the running check only while it runs.
    struct TRipristinaRigaPGA {
        std::vector<TRigaLogPGA>* log;
        const TRigaLogPGA& T;
        ~TRipristinaRigaPGA()
        {
            if (log && !log->empty())
                log->back() = T;
        }
    };
    TStatoCalcoloPassoPGA statoCalcolo(c.Modello);

    if (primo) {
        c.NumPasso = 0;
        c.PrimoFallimento = {};
        c.AvvisoEsclusiRotazioneSLD = {};
    }
    ++c.NumPasso;
    TFallimentiPGA f;
    // Of the limit state in hand: the family whose phase first added a
    // failure of each kind, and the first failing phase with its kind.
    std::array<std::string, NumTipiFallimentoPGA> famigliaTipo;
    std::string famigliaPrima;
    int tipoPrimo = -1;
    const auto azzera = [&] {
        f.AzzeraVettTipoVerErr();
        famigliaTipo = {};
        famigliaPrima.clear();
        tipoPrimo = -1;
    };
    const auto annota = [&](const TFallimentiPGA& prima, const std::string& famiglia) {
        for (int k = 0; k < NumTipiFallimentoPGA; ++k) {
            const auto i = static_cast<std::size_t>(k);
            if (f.VettTipoVerErr[i] <= prima.VettTipoVerErr[i] || !f.VettTipoVerEff[i])
                continue;
            if (famigliaTipo[i].empty())
                famigliaTipo[i] = famiglia;
            if (tipoPrimo < 0) {
                tipoPrimo = k;
                famigliaPrima = famiglia;
            }
        }
    };
    const auto faseElementi = [&](uint8_t sl, int codice, const TMoltiplicatoriPGA& l, TTipoFaseVerifica fase,
                                  const std::string& famiglia, TFallimentiPGA& fall) {
        mostra(" (" + descr(codice) + " - " + famiglia + ")");
        const TFallimentiPGA prima = fall;
        if (S.VerificaFase)
            S.VerificaFase(sl, fase, l, primo, ultimo, fall);
        if (&fall == &f)
            annota(prima, famiglia);
    };
    const auto primoFallimento = [&](int slot, double lamda, const std::string& famiglia, int tipo) {
        auto& p = c.PrimoFallimento.at(static_cast<std::size_t>(slot));
        if (s(slot) == 2 || p.Passo > 0)
            return;
        p = TPrimoFallimentoPGA{c.NumPasso, lamda, famiglia, tipo};
    };
    const auto registra = [&](uint8_t sl, int slotGlobale, bool colora, double lamda) {
        // Elements no checker could take are not counted as holding: the
        // log says once that the capacity leaves them out.
        if (f.NonVerificati > 0 && log && sl < c.AvvisoNonVerificati.size() && !c.AvvisoNonVerificati[sl]) {
            c.AvvisoNonVerificati[sl] = true;
            const int codice = sl == StatoLimitePGA_SLC ? 2 : sl == StatoLimitePGA_SLD ? 4 : 0;
            const bool uno = f.NonVerificati == 1;
            const std::string testo =
                descr(codice) + ": " + std::to_string(f.NonVerificati) +
                (uno ? " elemento non verificato" : " elementi non verificati") +
                " (nessuna verifica disponibile), " + (uno ? "escluso" : "esclusi") + " dalla capacità PGA" +
                ElencoNonVerificatiPGA(f.NomiNonVerificati);
            log->insert(log->end() - 1, TRigaLogPGA{testo, false, ColorePGA_Rosso});
        }
        for (int k = 0; k < NumTipiFallimentoPGA; ++k) {
            if (!f.VettTipoVerEff[static_cast<std::size_t>(k)] || f.VettTipoVerErr[static_cast<std::size_t>(k)] <= 0)
                continue;
            primoFallimento(slotGlobale, lamda, famigliaPrima, tipoPrimo >= 0 ? tipoPrimo : k);
            primoFallimento(SlotTipoFallimentoPGA(sl, k), lamda, famigliaTipo[static_cast<std::size_t>(k)], k);
            s(slotGlobale) = 2;
            s(SlotTipoFallimentoPGA(sl, k)) = 2;
            if (colora)
                rosso();
        }
    };
    const auto statoLimite = [&](uint8_t sl, int codice, const TMoltiplicatoriPGA& l, bool identifica) {
        azzera();
        for (const auto& fase : FasiPassoPGA)
            faseElementi(sl, codice, l, fase.Fase, fase.Famiglia, f);
        if (identifica)
            faseElementi(sl, codice, l, TTipoFaseVerifica::FaseIdentificaElementiPGA, "Identifica Elementi PGA", f);
        // The ductile members on their chord rotation, once they are known.
        if (S.VerificaDeformazione) {
            mostra(" (" + descr(codice) + " - Capacità deformativa)");
            const TFallimentiPGA prima = f;
            S.VerificaDeformazione(sl, l, f);
            annota(prima, "Capacità deformativa");
        }
    };

    {
        TRipristinaRigaPGA ripristina{log, T};
        if (primo) {
            if (c.Vista.ColoreGauge1)
                c.Vista.ColoreGauge1(ColorePGA_Celeste);
            if (c.Vista.ColoreGauge2)
                c.Vista.ColoreGauge2(ColorePGA_Lime);
            mostra(" (Genera elementi verifiche)");
            if (S.GeneraElementi)
                S.GeneraElementi();
            if (c.TipoValutazione == 3 && S.CreaFileSpostamentiAzzerato)
                S.CreaFileSpostamentiAzzerato();
            for (int k = SlotPGA_SLV; k <= SlotPGA_SLD; ++k)
                s(k) = 1;
            aggiorna();
        }
        const auto spostamenti = [&](int slot, int codice, int sl, double lamda) {
            if (s(slot) == 2 && !riverifica)
                return;
            mostra(" (" + descr(codice) + ")");
            if (c.Vista.ElaboraMessaggi)
                c.Vista.ElaboraMessaggi();
            TEsclusiRotazioneSLD esclusi;
            const int errori = S.VerificaSpostamenti ? S.VerificaSpostamenti(sl, lamda, esclusi) : 0;
            // The members the chord-rotation check leaves out, named once
            // per run and limit state.
            auto& detto = c.AvvisoEsclusiRotazioneSLD[sl == SpostamentiPGA_SLO ? 1 : 0];
            if (esclusi.Totale() > 0 && log && !detto) {
                detto = true;
                log->insert(log->end() - 1, TRigaLogPGA{TestoEsclusiRotazioneSLD(sl, esclusi), false, 0});
            }
            if (errori > 0) {
                rosso();
                primoFallimento(slot, lamda, "", -1);
                s(slot) = 2;
            }
        };
        if (!primo) {
            spostamenti(SlotPGA_SpostSLD, 1, SpostamentiPGA_SLD, l2);
            if (p.VerificaSLOPGA != 0)
                spostamenti(SlotPGA_SpostSLO, 3, SpostamentiPGA_SLO, l4);
        }
        if (primo) {
            // The floors are checked once: their failures do not bound the
            // capacity.
            TFallimentiPGA solai;
            faseElementi(StatoLimitePGA_SLV, 0, {l1, l2}, TTipoFaseVerifica::FaseVerSolai, "Solai", solai);
        }
        if (!(fallito(SlotPGA_SLV, 5, 10) && !riverifica)) {
            statoLimite(StatoLimitePGA_SLV, 0, {l1, l2}, primo);
            registra(StatoLimitePGA_SLV, SlotPGA_SLV, !primo, l1);
        }
        if (normeItaliane && p.EspulsioneTamponamentiPGA != 0 && !(s(10) == 2 && !riverifica)) {
            azzera();
            faseElementi(StatoLimitePGA_SLV, 0, {l1, l2}, TTipoFaseVerifica::FaseTamponamenti, "Tamponamenti", f);
            registra(StatoLimitePGA_SLV, SlotPGA_SLV, !primo, l1);
        }
        if (!primo && normeItaliane && p.VerificaSLCPGA != 0 && !(fallito(SlotPGA_SLC, 11, 15) && !riverifica)) {
            statoLimite(StatoLimitePGA_SLC, 2, {l3, l4}, false);
            registra(StatoLimitePGA_SLC, SlotPGA_SLC, true, l3);
        }
        if (!primo && normeItaliane && p.VerificaSLDResPGA != 0 && !(fallito(SlotPGA_SLD, 16, 19) && !riverifica)) {
            statoLimite(StatoLimitePGA_SLD, 4, {l5, l5}, false);
            registra(StatoLimitePGA_SLD, SlotPGA_SLD, false, l5);
        }
    }
    aggiorna();

    // The run stops after the step at which every limit state has failed:
    // that step is its last, and the summary must not be lost with it.
    bool tuttiFalliti = true;
    for (int k = SlotPGA_SLV; k <= SlotPGA_SLD; ++k)
        tuttiFalliti = tuttiFalliti && s(k) == 2;
    if (ultimo || tuttiFalliti || (c.TipoValutazione == 2 && !primo)) {
        if (S.Riepilogo)
            S.Riepilogo();
        // On the run's last step: which limit state gave way first, where.
        if (log && (ultimo || tuttiFalliti)) {
            log->push_back({});
            log->push_back({"Primo fallimento per stato limite", true, 0});
            for (const auto& r : RiepilogoPrimiFallimentiPGA(c))
                log->push_back({r.Testo, false, r.Fallito ? ColorePGA_Rosso : ColorePGA_Verde});
            aggiorna();
        }
        if (S.ApplicabilitaLineare) {
            const checkdata::TApplicabilitaLineare a = S.ApplicabilitaLineare();
            if (log && !a.Testo.empty()) {
                log->push_back({});
                log->push_back({a.Testo, true, a.Applicabile ? ColorePGA_Verde : ColorePGA_Rosso});
                log->push_back({});
                aggiorna();
            }
        }
    }
    return true;
}

std::vector<TRigaRiepilogoPGA> RiepilogoPrimiFallimentiPGA(const TContestoPassoPGA& c)
{
    const auto& p = c.Preferenze;
    const bool normeItaliane =
        c.Normativa == vantor::TNormativa::DM2008 || c.Normativa == vantor::TNormativa::DM2018;
    // Slot and description code of each limit state the run checks, in the
    // order of a step.
    std::vector<std::pair<int, int>> stati = {{SlotPGA_SpostSLD, 1}};
    if (p.VerificaSLOPGA != 0)
        stati.push_back({SlotPGA_SpostSLO, 3});
    stati.push_back({SlotPGA_SLV, 0});
    if (normeItaliane && p.VerificaSLCPGA != 0)
        stati.push_back({SlotPGA_SLC, 2});
    if (normeItaliane && p.VerificaSLDResPGA != 0)
        stati.push_back({SlotPGA_SLD, 4});
    std::vector<TRigaRiepilogoPGA> r;
    for (const auto& [slot, codice] : stati) {
        const auto& f = c.PrimoFallimento.at(static_cast<std::size_t>(slot));
        std::string t = DescrPGA_TipoVerifiche(codice, c.Normativa) + ": ";
        if (f.Passo <= 0) {
            r.push_back({t + "nessun fallimento", false});
            continue;
        }
        char lamda[32];
        std::snprintf(lamda, sizeof lamda, "%.3f", f.Lamda);
        t += "primo fallimento al passo " + std::to_string(f.Passo) + " (moltiplicatore " + lamda + ")";
        if (!f.Famiglia.empty())
            t += " - " + f.Famiglia;
        if (f.Tipo >= 0)
            t += std::string(" (") + NomeTipoFallimentoPGA(f.Tipo) + ")";
        r.push_back({t, true});
    }
    return r;
}

corlin::TPGA_CallbackPasso CallbackPassoPGA(std::shared_ptr<TContestoPassoPGA> c)
{
    return [c](bool primo, bool ultimo, double l1, double l2, double l3, double l4, double l5,
               corlin::TPGA_Stato& stato) { return EseguiPassoPGA(*c, primo, ultimo, l1, l2, l3, l4, l5, stato); };
}

void AggiungiFallimentiElementoPGA(TTipoFaseVerifica fase, const checks::TRecordElementoVer& rec, uint8_t statoLimite,
                                   TFallimentiPGA& f)
{
    const int ls = BloccoStatoLimitePGA(statoLimite);
    int contati = 0;
    const auto aggiungi = [&](int tipo) {
        f.Aggiungi(tipo);
        ++contati;
    };
    // A steel or timber member's kinds, as bits of the capacity record.
    const auto aggiungiTipi = [&](uint8_t tipi) {
        for (int k = 0; k < NumTipiFallimentoPGA; ++k)
            if (tipi >> k & 1u)
                aggiungi(k);
    };
    if (const auto* pc = std::get_if<const checkdata::TCampata*>(&rec); pc && *pc) {
        const auto& c = **pc;
        if (c.Mater == checkdata::MatCA) {
            using T = checkdata::TCampataTaglioSLU;
            if (c.Mat_CA.PreFle(ls).CodiceSlu(1) != 0)
                aggiungi(0);
            const auto t = c.Mat_CA.Taglio(ls);
            if (t.B(T::EsitoVerificaTaglio) != 0 || t.B(T::EsitoVerificaTaglio_Sis) != 0)
                aggiungi(1);
            if (!c.Mat_CA.PortFond(ls).EsitoVerifiche())
                aggiungi(3);
        } else if (c.Mater == checkdata::MatAcciaio) {
            aggiungiTipi(checks::TipiFallimentoAcciaio(BloccoPassoPGA(c.Mat_ME, ls).Output));
        } else if (c.Mater == checkdata::MatLegno) {
            aggiungiTipi(checks::TipiFallimentoLegno(BloccoPassoPGA(c.Mat_LE, ls).Risultati));
        }
    } else if (const auto* pk = std::get_if<const checkdata::TColonna*>(&rec); pk && *pk) {
        const auto& c = **pk;
        if (c.Mater == checkdata::MatCA && !c.Mat_CA.SezComp) {
            using T = checkdata::TColonnaTaglioSLU;
            if (c.Mat_CA.PreFle(ls).CodiceSlu(1) != 0)
                aggiungi(0);
            const auto t = c.Mat_CA.Taglio(ls);
            if (t.B(T::Eseguita) != 0 && (t.B(T::EsitoVerificaTaglio) != 0 || t.B(T::EsitoVerificaTaglio_Sis) != 0))
                aggiungi(1);
        } else if (c.Mater == checkdata::MatAcciaio && !c.Mat_ME.Isolatore) {
            aggiungiTipi(checks::TipiFallimentoAcciaio(BloccoPassoPGA(c.Mat_ME.Blocchi, ls).Output));
        } else if (c.Mater == checkdata::MatLegno) {
            aggiungiTipi(checks::TipiFallimentoLegno(BloccoPassoPGA(c.Mat_LE, ls).Risultati));
        }
    } else if (std::holds_alternative<const checkdata::TNodoStru*>(rec)) {
        aggiungi(4);
    } else if (fase == TTipoFaseVerifica::FaseTamponamenti) {
        aggiungi(5);
    } else if (fase == TTipoFaseVerifica::FaseVerPlinti) {
        aggiungi(3);
    }
    if (contati == 0)
        f.Aggiungi(0);
}

TServiziPassoPGA ServiziPassoPGA(nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                 corlin::TDatiCalcoloPGA& pga, const std::string& base,
                                 std::function<void()> riepilogo, int numThread,
                                 std::function<void()> elaboraMessaggi, std::function<bool()> interrotto)
{
    TServiziPassoPGA s;
    nubrel::TInputMovra* mp = &m;
    corlin::TDatiCalcoloSEF* lp = &lin;
    corlin::TDatiCalcoloPGA* pp = &pga;
    s.GeneraElementi = [mp, lp, pp, base] {
        checkdata::ImpostaNomeFileTmp(base);
        // The generators keep a check file they find, outcomes and all: an
        // earlier run's records would carry its capacity multipliers and
        // damage-limit rotations into this run (its members then skipped as
        // already found), and the model's members, whose check numbers the
        // run's preparation cleared, would point at no record. The run's
        // check elements are made anew. The force connections' files are
        // no check records: they hold the existing building's joints, which
        // the steps check as they are.
        auto suffissi = nubrel::SuffissiFileVerifiche(mp->DatiGenModello.StrutturaDatiGenerali.Codici.TipoAnalisi);
        const auto unioni = nubrel::SuffissiFileUDF();
        std::erase_if(suffissi, [&](const std::string& x) {
            return std::find(unioni.begin(), unioni.end(), x) != unioni.end();
        });
        // The spans' and columns' bars are the building's, as the plain run
        // designed and laid them: kept across the new elements, checked as
        // they are at every step (one left without them is not checked at
        // the steps).
        const auto ferriCorsa = checks::LeggiFerriCorsaCampate();
        const auto ferriColonne = checks::LeggiFerriCorsaColonne();
        nubrel::EliminaFileSuffissi(base, suffissi);
        checks::GeneraElementiVerifiche(*mp, *lp->GetPSefInput(), *lp, pp, 0);
        checks::PortaFerriCorsaCampate(ferriCorsa);
        checks::PortaFerriCorsaColonne(ferriColonne);
        bool controventata = false;
        checks::VerificaStrutturaControventata(*mp, *lp, controventata);
    };
    s.CreaFileSpostamentiAzzerato = [base] { checks::TVerificaSLD::CreaFileAzzerato(base); };
    s.VerificaSpostamenti = [mp, lp, pp, base](int sl, double lamda, TEsclusiRotazioneSLD& esclusi) {
        const auto norma = mp->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
        ControllaRisultatiPassoPGA(*lp, static_cast<uint8_t>(sl),
                                   DescrPGA_TipoVerifiche(sl == SpostamentiPGA_SLO ? 3 : 1, norma));
        corlin::TVetDatiInviluppo definizioni;
        mp->DatiGenModello.getDatiInviluppi(definizioni);
        checks::ScalaAzioniSismiche(definizioni, *lp->GetPSefInput(), lamda);
        corlin::TPreparaDatiInviluppo inv;
        inv.inizializza(definizioni, lp);
        // Only the drift of the limit state: the serviceability and
        // pounding checks do not depend on the step.
        checkdata::TPreferenzeVerifiche p = checkdata::PreferenzeVerifiche();
        p.Sld.EseguiVerifica = true;
        p.Sld.EseguiVerificaR = p.Sld.EseguiVerificaF = p.Sld.EseguiVerificaQ = false;
        p.Varie.Esegui_Martellamento = false;
        checks::TVerificaSLD v;
        v.EsitoVerifiche = 0;
        v.ShowSLO = sl == SpostamentiPGA_SLO;
        v.VerificheSLD(*mp, *lp, inv, p, base);
        // The members' and walls' chord rotation at yield, where the
        // preferences ask for the damage-limit check of the elements.
        int errori = v.NumErrori;
        if (checkdata::PreferenzeVerifiche().Sld.TipoVerifica != 0) {
            checkdata::ImpostaNomeFileTmp(base);
            const bool salta = pp->getPreferenze().SaltaElementiTrovati != 0;
            const TConteggioRotazioniSLDPGA r =
                VerificheRotazioneSLDElementi(*mp, *lp, sl, lamda, salta, &pp->UscitaElementi());
            errori += r.Errori;
            esclusi += r.Esclusi;
        }
        return errori;
    };
    // The steel joints' model built once for the assessment, not at each
    // step and phase: the building does not change while it runs.
    auto memoriaUnioni = std::make_shared<checks::TMemoriaUnioniPGA>();
    s.VerificaFase = [mp, lp, pp, base, numThread, elaboraMessaggi, interrotto,
                      memoriaUnioni](uint8_t sl, TTipoFaseVerifica fase,
                                                                const TMoltiplicatoriPGA& l, bool primo, bool,
                                                                TFallimentiPGA& fall) {
        const auto norma = mp->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
        const std::string descrizione = DescrPGA_TipoVerifiche(
            sl == StatoLimitePGA_SLC ? 2 : sl == StatoLimitePGA_SLD ? 4 : 0, norma);
        ControllaRisultatiPassoPGA(*lp, sl, descrizione);
        checkdata::ImpostaNomeFileTmp(base);
        if (fase == TTipoFaseVerifica::FaseIdentificaElementiPGA) {
            IdentificaElementiPGA(*mp, *lp, pp->getPreferenze(), l.SLU_SLC, &pp->UscitaElementi());
            return;
        }
        checks::TMotoreVerifiche mv(*mp, base, lp->getNomeFileCalcolo());
        mv.NumThread = numThread;
        mv.MoltiplicatoreSismico = l.SLU_SLC;
        mv.PassoPGA = true;
        mv.PrimoPassoPGA = primo;
        mv.MemoriaUnioniPGA = memoriaUnioni;
        if (elaboraMessaggi)
            mv.Vista.ElaboraMessaggi = [&] {
                elaboraMessaggi();
                if (interrotto && interrotto())
                    mv.Interrompi = true;
            };
        // An element its checker could not check neither holds nor fails
        // the limit state: the capacity cannot be determined.
        std::string nonVerificabile;
        // The elevation spans' failures span by span: the second check with
        // the bars their beam lines lay replaces those of the spans it takes.
        const bool campate = fase == TTipoFaseVerifica::FaseVerCampateElev;
        std::map<int64_t, TFallimentiPGA> perCampata;
        mv.DopoElementoRecord = [&](TTipoFaseVerifica fa, int indice, const checks::TRisultatoElemento& r,
                                    const checks::TRecordElementoVer& rec) {
            TFallimentiPGA& f = campate ? perCampata[indice] : fall;
            if (r.Esito == checks::TEsitoElemento::NonVerificato) {
                ++f.NonVerificati;
                const auto i = static_cast<std::size_t>(indice);
                f.NomiNonVerificati.push_back(FamigliaPassoPGA(fa) + ", elemento " +
                                              (i < mv.ElencoElementiDaVerificare.size()
                                                   ? mv.ElencoElementiDaVerificare[i]
                                                   : std::to_string(indice + 1)) +
                                              (r.Motivo.empty() ? std::string() : " (" + r.Motivo + ")"));
            }
            if (r.Esito != checks::TEsitoElemento::Fallito)
                return;
            if (!r.Messaggio.empty() && nonVerificabile.empty()) {
                const auto i = static_cast<std::size_t>(indice);
                nonVerificabile = FamigliaPassoPGA(fa) + ", elemento " +
                                  (i < mv.ElencoElementiDaVerificare.size() ? mv.ElencoElementiDaVerificare[i]
                                                                            : std::to_string(indice + 1)) +
                                  ": " + r.Messaggio;
            }
            AggiungiFallimentiElementoPGA(fa, rec, sl, f);
        };
        mv.VerificaElementi(sl, fase, false);
        if (mv.Interrompi)
            throw EPassoPGA("Calcolo interrotto dall'utente");
        // The stored steel joints away from the nodes the checks keep (beam
        // splices, beams on beams) have no check at the steps: unchecked,
        // left out of the capacity and named, as the elements no checker
        // took.
        if (fase == TTipoFaseVerifica::FaseVerNodiStru && pp->getPreferenze().VerificaAsteAcciaio != 0 &&
            checks::UnioniAcciaioFuoriDaiNodiPGA()) {
            std::vector<int32_t> nodi;
            checkdata::TNodoStru::FileApri(false);
            auto n = std::make_unique<checkdata::TNodoStru>();
            for (int64_t i = 0; i < checkdata::TNodoStru::FileSize(); ++i) {
                n->FileRead(i);
                nodi.push_back(n->IndSef);
            }
            checkdata::TNodoStru::FileChiudi();
            for (const auto& u : checks::UnioniAcciaioFuoriDaiNodiPGA()(*mp, base, std::move(nodi))) {
                ++fall.NonVerificati;
                fall.NomiNonVerificati.push_back("Unioni in acciaio, unione " + u +
                                              " (lontana dai pilastri: nessuna verifica ai passi)");
            }
        }
        if (!nonVerificabile.empty())
            throw EPassoPGA(descrizione + " non eseguibili (" + nonVerificabile + ")");
        // The spans checked again bar by bar with the bars the plain run's
        // beam lines laid, laid again from the counts they were laid from,
        // as the plain run does after the spans' phase; their failures are
        // those of that check.
        if (campate) {
            std::string errore;
            const auto e = mv.RiverificaCampateConFerriPosatiVer(sl, &errore);
            if (!errore.empty())
                throw EPassoPGA(descrizione + " non eseguibili (" + errore + ")");
            if (!e.Esiti.empty()) {
                checkdata::TCampata::FileApri(false);
                struct TChiudi {
                    ~TChiudi() { checkdata::TCampata::FileChiudi(); }
                } chiudi;
                auto c = std::make_unique<checkdata::TCampata>();
                for (const auto& x : e.Esiti) {
                    TFallimentiPGA g;
                    if (static_cast<checks::TEsitoElemento>(x.Esito) == checks::TEsitoElemento::Fallito) {
                        c->FileRead(x.Record);
                        AggiungiFallimentiElementoPGA(fase, checks::TRecordElementoVer(c.get()), sl, g);
                    }
                    perCampata[x.Record] = std::move(g);
                }
            }
        }
        for (auto& [indice, g] : perCampata) {
            for (std::size_t k = 0; k < NumTipiFallimentoPGA; ++k) {
                fall.VettTipoVerEff[k] = fall.VettTipoVerEff[k] || g.VettTipoVerEff[k];
                fall.VettTipoVerErr[k] += g.VettTipoVerErr[k];
            }
            fall.NonVerificati += g.NonVerificati;
            for (auto& n : g.NomiNonVerificati)
                fall.NomiNonVerificati.push_back(std::move(n));
        }
    };
    s.VerificaDeformazione = [mp, lp, base](uint8_t sl, const TMoltiplicatoriPGA& l, TFallimentiPGA& f) {
        checkdata::ImpostaNomeFileTmp(base);
        VerificaRotazioniDuttiliPGA(*mp, *lp, sl, l.SLU_SLC, f);
        VerificaRotazioniParetiPGA(*mp, *lp, sl, l.SLU_SLC, f);
    };
    s.Riepilogo = std::move(riepilogo);
    s.ApplicabilitaLineare = [pp, mp] {
        const vantor::TNormativa selettore = mp->DatiGenModello.StrutturaDatiGenerali.Codici.Normativa;
        return checkdata::VerificaApplicabilitaMetodoLineare(selettore, *pp);
    };
    return s;
}

std::shared_ptr<TContestoPassoPGA> ContestoPassoPGA(nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                    corlin::TDatiCalcoloPGA& pga, const std::string& base,
                                                    TMotoreCalcoloPGA& motore, std::function<void()> riepilogo,
                                                    int numThread)
{
    auto c = std::make_shared<TContestoPassoPGA>();
    const auto& d = m.DatiGenModello.StrutturaDatiGenerali;
    c->Preferenze = pga.getPreferenze();
    c->Normativa = d.Codici.Normativa;
    c->TipoValutazione = static_cast<int>(d.Codici.TipoIntervento);
    c->Modello = &m;
    TMotoreCalcoloPGA* mo = &motore;
    c->Servizi = ServiziPassoPGA(
        m, lin, pga, base, std::move(riepilogo), numThread, [mo] { mo->ElaboraMessaggi(); },
        [mo] { return mo->calcoloTerminato; });
    c->Vista.Log = &motore.Log;
    c->Vista.ColoreGauge1 = [mo](uint32_t col) { mo->ColoreGauge1 = col; };
    c->Vista.ColoreGauge2 = [mo](uint32_t col) { mo->ColoreGauge2 = col; };
    c->Vista.Aggiorna = [mo] { mo->AggiornaVista(); };
    c->Vista.ElaboraMessaggi = [mo] { mo->ElaboraMessaggi(); };
    return c;
}

} // namespace calcrun
