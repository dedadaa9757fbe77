#include "platform/vantor/Dialoghi.h"

namespace vantor {

namespace {
std::unique_ptr<Dialoghi>& corrente()
{
    static std::unique_ptr<Dialoghi> d = std::make_unique<TDialoghiScriptati>();
    return d;
}
} // namespace

Dialoghi& dialoghi()
{
    return *corrente();
}

std::unique_ptr<Dialoghi> InstallaDialoghi(std::unique_ptr<Dialoghi> d)
{
    auto vecchi = std::move(corrente());
    corrente() = d ? std::move(d) : std::make_unique<TDialoghiScriptati>();
    return vecchi;
}

void TDialoghiScriptati::Messaggio(const std::string& testo, TTipoMessaggio tipo)
{
    mostrati.push_back({tipo, testo});
}

TRisposta TDialoghiScriptati::Domanda(const std::string& testo, bool)
{
    mostrati.push_back({TTipoMessaggio::Domanda, testo});
    if (risposte.empty())
        return TRisposta::No;
    const TRisposta r = risposte.front();
    risposte.pop_front();
    return r;
}

std::optional<std::string> TDialoghiScriptati::InputBox(const std::string&, const std::string& richiesta,
                                                        const std::string&)
{
    mostrati.push_back({TTipoMessaggio::Domanda, richiesta});
    if (testi.empty())
        return std::nullopt;
    auto r = testi.front();
    testi.pop_front();
    return r;
}

std::optional<std::filesystem::path> TDialoghiScriptati::ScegliFileDaAprire(const std::string&,
                                                                           const std::vector<TFiltroFile>&,
                                                                           const std::filesystem::path&)
{
    if (file.empty())
        return std::nullopt;
    auto r = file.front();
    file.pop_front();
    return r;
}

std::optional<std::filesystem::path> TDialoghiScriptati::ScegliFileDaSalvare(const std::string& t,
                                                                            const std::vector<TFiltroFile>& f,
                                                                            const std::filesystem::path& i)
{
    return ScegliFileDaAprire(t, f, i);
}

std::optional<std::filesystem::path> TDialoghiScriptati::ScegliCartella(const std::string& t,
                                                                       const std::filesystem::path& i)
{
    return ScegliFileDaAprire(t, {}, i);
}

bool TDialoghiScriptati::HaMostrato(const std::string& parte) const
{
    for (const auto& m : mostrati)
        if (m.testo.find(parte) != std::string::npos)
            return true;
    return false;
}

} // namespace vantor
