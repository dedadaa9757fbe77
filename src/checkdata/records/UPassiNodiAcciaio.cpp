#include "checkdata/records/UPassiNodiAcciaio.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>

#include "platform/vantor/Errori.h"

namespace checkdata {

namespace {

constexpr std::size_t DimensioneRiga = 16;

std::mutex& MutexPassi()
{
    static std::mutex m;
    return m;
}

void Int32(std::string& s, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        s.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

int32_t Int32Da(const unsigned char* b)
{
    return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                                static_cast<uint32_t>(b[2]) << 16 | static_cast<uint32_t>(b[3]) << 24);
}

void Float(std::string& s, float f)
{
    uint32_t u = 0;
    std::memcpy(&u, &f, 4);
    Int32(s, static_cast<int32_t>(u));
}

float FloatDa(const unsigned char* b)
{
    const auto u = static_cast<uint32_t>(Int32Da(b));
    float f = 0;
    std::memcpy(&f, &u, 4);
    return f;
}

} // namespace

std::filesystem::path FilePassiNodiAcciaio(const std::filesystem::path& base)
{
    return base.string() + ".NodiStruPassi";
}

void AggiungiPassoNodoAcciaio(const std::filesystem::path& base, const TPassoNodoAcciaio& p)
{
    std::lock_guard<std::mutex> lk(MutexPassi());
    const auto file = FilePassiNodiAcciaio(base);
    std::error_code ec;
    std::string s;
    if (!std::filesystem::exists(file, ec))
        Int32(s, VersionePassiNodiAcciaio);
    Int32(s, p.IndSef);
    s.push_back(static_cast<char>(p.StatoLimite));
    s.push_back(static_cast<char>(p.Tipo));
    s.push_back(static_cast<char>(p.Verificato && p.Calcolata ? 1 : 0));
    s.push_back(static_cast<char>(p.Calcolata ? 0 : 1));
    Float(s, p.Lamda);
    Float(s, p.Calcolata ? p.Rapporto : 0.0f);
    std::ofstream o(file, std::ios::binary | std::ios::app);
    if (!o || !o.write(s.data(), static_cast<std::streamsize>(s.size())) || !o.flush())
        throw vantor::EErroreIO("Impossibile scrivere il file dei passi dei nodi in acciaio \"" + file.string() + "\"");
}

std::vector<TPassoNodoAcciaio> LeggiPassiNodiAcciaio(const std::filesystem::path& base)
{
    const auto file = FilePassiNodiAcciaio(base);
    std::vector<TPassoNodoAcciaio> r;
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return r;
    std::ifstream in(file, std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string nome = "\"" + file.string() + "\"";
    const auto* b = reinterpret_cast<const unsigned char*>(s.data());
    if (!in.eof() && !in)
        throw vantor::EErroreIO("Impossibile leggere il file " + nome);
    if (s.size() < 4)
        throw vantor::EFileDanneggiato("File dei passi dei nodi in acciaio " + nome + " incompleto");
    if (const int32_t v = Int32Da(b); v != VersionePassiNodiAcciaio)
        throw vantor::EVersioneFile("Il file dei passi dei nodi in acciaio " + nome + " è di un'altra versione (" +
                                    std::to_string(v) + "): non viene letto");
    if ((s.size() - 4) % DimensioneRiga != 0)
        throw vantor::EFileDanneggiato("File dei passi dei nodi in acciaio " + nome + " incompleto o danneggiato");
    for (std::size_t k = 4; k < s.size(); k += DimensioneRiga) {
        TPassoNodoAcciaio p;
        p.IndSef = Int32Da(b + k);
        p.StatoLimite = b[k + 4];
        p.Tipo = b[k + 5];
        p.Calcolata = b[k + 7] == 0;
        p.Verificato = b[k + 6] != 0 && p.Calcolata;
        p.Lamda = FloatDa(b + k + 8);
        p.Rapporto = FloatDa(b + k + 12);
        r.push_back(p);
    }
    return r;
}

} // namespace checkdata
