#include "platform/corlin/Sef_iet_utils.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>

#include "platform/vantor/Errori.h"

namespace corlin {

namespace {

constexpr std::size_t LunghezzaNome = 50;

void Scrivi32(std::ofstream& f, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    const unsigned char b[4] = {static_cast<unsigned char>(u), static_cast<unsigned char>(u >> 8),
                                static_cast<unsigned char>(u >> 16), static_cast<unsigned char>(u >> 24)};
    f.write(reinterpret_cast<const char*>(b), 4);
}

void ScriviNome(std::ofstream& f, const std::string& percorso)
{
    std::string n = std::filesystem::path(percorso).filename().string();
    if (n.size() > LunghezzaNome)
        n.resize(LunghezzaNome);
    char e[LunghezzaNome + 1] = {};
    e[0] = static_cast<char>(n.size());
    std::copy(n.begin(), n.end(), e + 1);
    f.write(e, sizeof e);
}

int32_t Conteggio(std::size_t n)
{
    if (n > 0x7fffffff)
        throw vantor::EMovra("Tabelle dei file di risultato troppo grandi");
    return static_cast<int32_t>(n);
}

// Reads a whole file into memory and walks it with bounds checked against
// the bytes that remain, so that a damaged count never allocates more than
// the file can hold.
class TLettore {
public:
    explicit TLettore(std::vector<unsigned char> d) : d_(std::move(d)) {}
    std::size_t Restano() const { return d_.size() - p_; }
    void Richiedi(std::size_t n) const
    {
        if (n > Restano())
            throw vantor::EMovra("Errore di lettura del file delle tabelle di risultato (.iet): file troncato");
    }
    int32_t Leggi32()
    {
        Richiedi(4);
        const uint32_t u = uint32_t{d_[p_]} | uint32_t{d_[p_ + 1]} << 8 | uint32_t{d_[p_ + 2]} << 16 |
                           uint32_t{d_[p_ + 3]} << 24;
        p_ += 4;
        return static_cast<int32_t>(u);
    }
    // A count of items of `dim` bytes each.
    std::size_t LeggiConteggio(std::size_t dim)
    {
        const int32_t n = Leggi32();
        if (n < 0)
            throw vantor::EMovra("Errore di lettura del file delle tabelle di risultato (.iet): conteggio negativo");
        Richiedi(static_cast<std::size_t>(n) * dim);
        return static_cast<std::size_t>(n);
    }
    std::string LeggiNome(const std::filesystem::path& cartella)
    {
        Richiedi(LunghezzaNome + 1);
        const std::size_t l = std::min<std::size_t>(d_[p_], LunghezzaNome);
        std::string n(reinterpret_cast<const char*>(&d_[p_ + 1]), l);
        p_ += LunghezzaNome + 1;
        return (cartella / n).string();
    }
    uint8_t LeggiByte()
    {
        Richiedi(1);
        return d_[p_++];
    }

private:
    std::vector<unsigned char> d_;
    std::size_t p_ = 0;
};

} // namespace

std::string FileCombinazioneMFRC(const TTabelleMFRC& t, TTipoVerifica tipo, int comb)
{
    for (std::size_t r = 0; r < t.arTTV.size() && r < t.mapNm.size() && r < t.mapInd.size(); ++r) {
        if (t.arTTV[r] != tipo)
            continue;
        if (comb < 1 || static_cast<std::size_t>(comb) > t.mapInd[r].size())
            return {};
        const int32_t i = t.mapInd[r][static_cast<std::size_t>(comb - 1)];
        if (i < 0 || static_cast<std::size_t>(i) >= t.mapNm[r].size())
            return {};
        return t.mapNm[r][static_cast<std::size_t>(i)];
    }
    return {};
}

void ScriviFileIeT(const std::filesystem::path& file, const TTabelleMFRC& t)
{
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f)
        throw vantor::EMovra("Impossibile creare il file \"" + file.string() + "\"");
    Scrivi32(f, Conteggio(t.mapNm.size()));
    for (const auto& riga : t.mapNm) {
        Scrivi32(f, Conteggio(riga.size()));
        for (const auto& n : riga)
            ScriviNome(f, n);
    }
    Scrivi32(f, Conteggio(t.names.size()));
    for (const auto& n : t.names)
        ScriviNome(f, n);
    Scrivi32(f, Conteggio(t.mapInd.size()));
    for (const auto& riga : t.mapInd) {
        Scrivi32(f, Conteggio(riga.size()));
        for (const int32_t v : riga)
            Scrivi32(f, v);
    }
    Scrivi32(f, Conteggio(t.arTTV.size()));
    for (const TTipoVerifica k : t.arTTV)
        f.put(static_cast<char>(k));
    f.close();
    if (!f) {
        // Half a table is no table: gone, not left for the next reader.
        std::error_code ec;
        std::filesystem::remove(file, ec);
        throw vantor::EMovra("Errore di scrittura del file \"" + file.string() + "\"");
    }
}

bool LeggiFileIeT(const std::filesystem::path& file, const std::filesystem::path& cartella, TTabelleMFRC& t)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    std::ifstream f(file, std::ios::binary);
    if (!f)
        throw vantor::EMovra("Impossibile aprire il file \"" + file.string() + "\"");
    std::vector<unsigned char> dati((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    f.close();
    TLettore l(std::move(dati));
    TTabelleMFRC r;
    r.mapNm.resize(l.LeggiConteggio(4));
    for (auto& riga : r.mapNm) {
        riga.resize(l.LeggiConteggio(LunghezzaNome + 1));
        for (auto& n : riga)
            n = l.LeggiNome(cartella);
    }
    r.names.resize(l.LeggiConteggio(LunghezzaNome + 1));
    for (auto& n : r.names)
        n = l.LeggiNome(cartella);
    r.mapInd.resize(l.LeggiConteggio(4));
    for (auto& riga : r.mapInd) {
        riga.resize(l.LeggiConteggio(4));
        for (auto& v : riga)
            v = l.Leggi32();
    }
    r.arTTV.resize(l.LeggiConteggio(1));
    for (auto& k : r.arTTV)
        k = l.LeggiByte();
    t = std::move(r);
    return true;
}

std::vector<std::vector<int32_t>> ctv_e_tiranti_AC_compressi2ctrl(const std::vector<int32_t>& funzioni,
                                                                  const std::vector<int32_t>& classi,
                                                                  const std::vector<int32_t>& gruppi)
{
    std::map<int32_t, std::vector<int32_t>> perGruppo;
    std::vector<std::vector<int32_t>> soli;
    for (std::size_t i = 1; i < funzioni.size(); ++i) {
        const int32_t f = funzioni[i];
        if (f != FunzioneTirante && f != FunzioneDissipativa)
            continue;
        if (i >= classi.size() || classi[i] != 2)
            continue;
        const int32_t g = i < gruppi.size() ? gruppi[i] : -1;
        if (g >= 0)
            perGruppo[g].push_back(static_cast<int32_t>(i));
        else
            soli.push_back({static_cast<int32_t>(i)});
    }
    std::vector<std::vector<int32_t>> r;
    for (auto& [g, m] : perGruppo)
        r.push_back(std::move(m));
    for (auto& m : soli)
        r.push_back(std::move(m));
    return r;
}

int quante(const std::vector<int32_t>& funzioni, int codice)
{
    return static_cast<int>(std::count(funzioni.begin() + (funzioni.empty() ? 0 : 1), funzioni.end(), codice));
}

int converti_tipo_1(uint8_t tipoAzione)
{
    return tipoAzione >= 4 && tipoAzione <= 8 ? 1 : 0;
}

bool ctv_dissip(const TSefInput& input, int numDissipative, int numTiranti)
{
    if (numTiranti > 0)
        return true;
    if (numDissipative <= 0)
        return false;
    for (std::size_t a = 1; a < input.Azioni.size(); ++a)
        if (converti_tipo_1(input.Azioni[a].Tipo) == 1)
            return true;
    return false;
}

double scrivi_su_file(std::FILE* f, const std::string& riga, double inizio)
{
    const double ora =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    if (inizio == 0)
        inizio = ora;
    if (f) {
        std::fprintf(f, "%s\t%.3f s\n", riga.c_str(), ora - inizio);
        std::fflush(f);
    }
    return inizio;
}

} // namespace corlin
