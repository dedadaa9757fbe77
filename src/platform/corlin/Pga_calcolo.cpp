#include "platform/corlin/Pga_calcolo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/corlin/Sef_utils.h"
#include "platform/vantor/Controlli.h"
#include "platform/vantor/Dialoghi.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Grafica.h"

namespace corlin {

namespace {
// 01: the steps' multipliers and the capacities; 02 adds the output per
// solver element (files of 01 still read, without it).
constexpr char MarcaPGA01[8] = {'S', 'E', 'F', 'P', 'G', 'A', '0', '1'};
constexpr char MarcaPGA[8] = {'S', 'E', 'F', 'P', 'G', 'A', '0', '2'};

template <class T> void AccodaPGA(std::string& b, const T& v) { b.append(reinterpret_cast<const char*>(&v), sizeof v); }
} // namespace

bool TDatiCalcoloPGA::avviaSalvaCalcolo(const TSefInput& input, const TNodiEstremiMuro* nodi,
                                        const TPlot3DDatiGr& plot, int, const TPGA_CallbackMessaggio& messaggio,
                                        const TPGA_CallbackAvanzamento& avanzamento, const TPGA_CallbackPasso& passo,
                                        bool)
{
    auto msg = [&](const std::string& t, bool avviso, bool attendi) {
        bool stop = !avviso;
        if (messaggio)
            messaggio(t, avviso, attendi, stop);
        return stop;
    };
    if (!lin_) {
        msg("Calcolo PGA: dati di calcolo lineare non assegnati", false, false);
        return false;
    }
    bool stop = false;
    if (avanzamento)
        avanzamento(0, "Calcolo lineare della struttura", stop, true, false);
    if (stop)
        return false;
    auto avLin = [&](int p, const std::string& t, bool& s, int, bool conta) {
        if (avanzamento)
            avanzamento(p / 2, t, s, false, conta);
    };
    if (!lin_->AvviaSalvaCalcolo(input, nodi, plot, nullptr, false, avLin, {}, 1, 0)) {
        std::string t;
        bool avviso = false;
        getDescrErrore(input, lin_->GetInfoUscita(), t, avviso);
        msg(t.empty() ? std::string("Calcolo lineare non riuscito") : t, false, false);
        return false;
    }
    // Every element starts unclassed and not failed: the first step's
    // checks class them, the damage-limit checks lower their multipliers.
    uscita_ = {};
    uscita_.Aste.resize(input.Aste.size());
    uscita_.Piastre.resize(input.Piastre.size());
    TPGA_Risultati r;
    TPGA_Stato stato{};
    r.VerificheEseguite = true;
    if (avanzamento)
        avanzamento(100, "Incremento dell'azione sismica", stop, true, false);
    for (int k = 1; k <= NumPassi; ++k) {
        const double l = k * PassoLambda;
        char t[96];
        std::snprintf(t, sizeof t, "Passo %d/%d - moltiplicatore dell'azione sismica %.2f", k, NumPassi, l);
        if (avanzamento)
            avanzamento(100 + 100 * k / NumPassi, t, stop, false, false);
        if (stop) {
            msg("Calcolo interrotto dall'utente", false, false);
            return false;
        }
        r.Lambda.push_back(l);
        const bool eseguite = passo && passo(k == 1, k == NumPassi, l, l, l, l, l, stato);
        if (!eseguite) {
            r.VerificheEseguite = false;
            std::snprintf(t, sizeof t, "Passo %d: nessuna verifica eseguita", k);
            msg(t, true, false);
            break;
        }
        bool tutti = true;
        for (std::size_t s = 0; s < 5; ++s) {
            if (stato[s] == 2 && r.Capacita.L[s] >= 100000)
                r.Capacita.L[s] = (k - 1) * PassoLambda;
            tutti = tutti && stato[s] == 2;
        }
        if (tutti)
            break;
    }
    if (!r.VerificheEseguite) {
        msg("Capacità PGA non determinata: le verifiche per passo non sono state eseguite", false, false);
        return false;
    }
    std::string b(MarcaPGA, sizeof MarcaPGA);
    const int32_t n = static_cast<int32_t>(r.Lambda.size());
    b.append(reinterpret_cast<const char*>(&n), 4);
    for (double l : r.Lambda)
        b.append(reinterpret_cast<const char*>(&l), 8);
    for (double c : r.Capacita.L)
        b.append(reinterpret_cast<const char*>(&c), 8);
    AccodaPGA(b, static_cast<int32_t>(uscita_.Aste.size()));
    for (const auto& a : uscita_.Aste) {
        AccodaPGA(b, static_cast<uint8_t>(a.Duttile));
        AccodaPGA(b, a.Q);
        AccodaPGA(b, a.LamdaSld);
        AccodaPGA(b, a.LamdaSlo);
    }
    AccodaPGA(b, static_cast<int32_t>(uscita_.Piastre.size()));
    for (const auto& a : uscita_.Piastre) {
        AccodaPGA(b, static_cast<uint8_t>(a.Duttile));
        AccodaPGA(b, a.LamdaSld);
        AccodaPGA(b, a.LamdaSlo);
    }
    vantor::SalvaFileSicuro(nome_, b.data(), b.size());
    return true;
}

double TPGA_Risultati::MoltiplicatoreCapacita(int slot) const
{
    if (slot < 0 || slot > 4)
        vantor::LanciaRangeError(slot, 0, 4);
    if (Lambda.empty())
        return 0.0;
    return std::min(Capacita.L[static_cast<std::size_t>(slot)], Lambda.back());
}

TPGA_Risultati TDatiCalcoloPGA::Leggi() const
{
    const std::vector<uint8_t> d = vantor::CaricaFile(nome_);
    std::size_t pos = 0;
    auto prendi = [&](void* p, std::size_t n) {
        if (d.size() - pos < n)
            throw vantor::EFileDanneggiato("File dei risultati PGA troncato: \"" + nome_ + "\"");
        std::memcpy(p, d.data() + pos, n);
        pos += n;
    };
    char m[8];
    prendi(m, 8);
    const bool conElementi = std::memcmp(m, MarcaPGA, 8) == 0;
    if (!conElementi && std::memcmp(m, MarcaPGA01, 8) != 0)
        throw vantor::EFileDanneggiato("\"" + nome_ + "\" non è un file dei risultati PGA");
    int32_t n = 0;
    prendi(&n, 4);
    if (n < 0 || static_cast<std::size_t>(n) > (d.size() - pos) / 8)
        throw vantor::EFileDanneggiato("File dei risultati PGA danneggiato: \"" + nome_ + "\"");
    TPGA_Risultati r;
    r.VerificheEseguite = true;
    r.Lambda.resize(static_cast<std::size_t>(n));
    for (auto& l : r.Lambda)
        prendi(&l, 8);
    for (auto& c : r.Capacita.L)
        prendi(&c, 8);
    if (!conElementi)
        return r;
    // A count the file cannot hold is damage, not a reason to allocate.
    const auto conta = [&](std::size_t dimVoce) {
        int32_t k = 0;
        prendi(&k, 4);
        if (k < 0 || static_cast<std::size_t>(k) > (d.size() - pos) / dimVoce)
            throw vantor::EFileDanneggiato("File dei risultati PGA danneggiato: \"" + nome_ + "\"");
        return static_cast<std::size_t>(k);
    };
    r.Elementi.Aste.resize(conta(25));
    for (auto& a : r.Elementi.Aste) {
        uint8_t dutt = 0;
        prendi(&dutt, 1);
        a.Duttile = dutt != 0;
        prendi(&a.Q, 8);
        prendi(&a.LamdaSld, 8);
        prendi(&a.LamdaSlo, 8);
    }
    r.Elementi.Piastre.resize(conta(17));
    for (auto& a : r.Elementi.Piastre) {
        uint8_t dutt = 0;
        prendi(&dutt, 1);
        a.Duttile = dutt != 0;
        prendi(&a.LamdaSld, 8);
        prendi(&a.LamdaSlo, 8);
    }
    return r;
}

namespace {

// Size and CRC-32 of the preference file (a few kilobytes); false when it
// does not exist.
bool StatoFilePrefPGA(const std::string& nome, uint32_t& impronta, std::uintmax_t& dim)
{
    std::error_code ec;
    if (!std::filesystem::exists(nome, ec))
        return false;
    dim = std::filesystem::file_size(nome, ec);
    try {
        const auto b = vantor::CaricaFile(nome);
        impronta = vantor::Crc32(b.data(), b.size());
    } catch (const std::exception&) {
        impronta = 0;
    }
    return true;
}

TFormPreferenzePGA& FormPreferenzePGAInstallata()
{
    static TFormPreferenzePGA f;
    return f;
}

} // namespace

void TDatiCalcoloPGA::ImpostaFormPreferenze(TFormPreferenzePGA form) { FormPreferenzePGAInstallata() = std::move(form); }

int TDatiCalcoloPGA::visualizzaFormPreferenze(int tipo, vantor::TNormativa normativa, int zona, bool nonLineare)
{
    const auto& form = FormPreferenzePGAInstallata();
    if (!form)
        throw vantor::ESituazioneNonPrevista("finestra delle preferenze di calcolo PGA non installata");
    TPGA_PreferenzeCalcolo p;
    try {
        p = getPreferenze();
    } catch (const vantor::EFileDanneggiato& e) {
        vantor::dialoghi().Messaggio(e.Messaggio() + ": vengono proposti i valori predefiniti",
                                     vantor::TTipoMessaggio::Avviso);
    }
    if (form(p, tipo, normativa, zona, nonLineare) != 1)
        return 0;
    aggiornaValoriPreferenze(p);
    return 1;
}

void TDatiCalcoloPGA::setNomeFilePreferenze(const std::string& nome)
{
    nomePref_ = nome;
    pref_ = {};
}

TPGA_PreferenzeCalcolo TDatiCalcoloPGA::getPreferenze() const
{
    if (nomePref_.empty())
        return pref_.valori;
    uint32_t impronta = 0;
    std::uintmax_t dim = 0;
    const bool esiste = StatoFilePrefPGA(nomePref_, impronta, dim);
    const uint64_t scritture = ScrittureFilePreferenzePGA(nomePref_);
    if (pref_.valido && pref_.esiste == esiste && pref_.scritture == scritture &&
        (!esiste || (pref_.impronta == impronta && pref_.dimensione == dim)))
        return pref_.valori;
    TStatoPreferenze nuovo;
    nuovo.valori = LeggiPreferenzeCalcoloPGA(nomePref_);
    nuovo.valido = true;
    nuovo.esiste = esiste;
    nuovo.impronta = impronta;
    nuovo.dimensione = dim;
    nuovo.scritture = scritture;
    pref_ = std::move(nuovo);
    return pref_.valori;
}

void TDatiCalcoloPGA::aggiornaValoriPreferenze(const TPGA_PreferenzeCalcolo& p)
{
    if (nomePref_.empty()) {
        ControllaPreferenzePGA(p);
        pref_.valori = p;
        return;
    }
    ScriviPreferenzeCalcoloPGA(nomePref_, p);
    // The next read takes the file as written (its time may equal that of
    // the file it replaced).
    pref_ = {};
    (void)getPreferenze();
}

} // namespace corlin
