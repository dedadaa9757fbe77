#include "platform/vantor/Gestregistro.h"
#include "platform/vantor/Codifica.h"

#include "platform/vantor/Flussi.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace vantor {

namespace {

std::string NomeRadice(TRadiceRegistro r)
{
    switch (r) {
    case TRadiceRegistro::ClassesRoot: return "HKEY_CLASSES_ROOT";
    case TRadiceRegistro::LocalMachine: return "HKEY_LOCAL_MACHINE";
    default: return "HKEY_CURRENT_USER";
    }
}

} // namespace

TRegistro::TRegistro(fs::path file) : file_(std::move(file)) { Carica(); }

fs::path TRegistro::FilePredefinito()
{
    const char* c = std::getenv("XDG_CONFIG_HOME");
    fs::path base = (c && *c == '/') ? fs::path(c) : fs::path(std::getenv("HOME") ? std::getenv("HOME") : ".") / ".config";
    return base / "movra" / "registro.ini";
}

std::string TRegistro::Sezione(TRadiceRegistro radice, const std::string& chiave) const
{
    std::string k = chiave;
    while (!k.empty() && k.front() == '\\')
        k.erase(k.begin());
    while (!k.empty() && k.back() == '\\')
        k.pop_back();
    return NomeRadice(radice) + "\\" + k;
}

void TRegistro::Carica()
{
    std::ifstream in(file_);
    std::string riga, sezione;
    while (std::getline(in, riga)) {
        riga = vantor::Rifila(riga, " \t\r");
        if (riga.empty() || riga[0] == ';')
            continue;
        if (riga.front() == '[' && riga.back() == ']') {
            sezione = riga.substr(1, riga.size() - 2);
            continue;
        }
        const auto uguale = riga.find('=');
        if (uguale == std::string::npos)
            continue;
        dati_[sezione][vantor::Rifila(riga.substr(0, uguale), " \t\r")] = riga.substr(uguale + 1);
    }
}

void TRegistro::Salva() const
{
    std::ostringstream out;
    for (const auto& [sezione, valori] : dati_) {
        out << '[' << sezione << "]\n";
        for (const auto& [nome, testo] : valori)
            out << nome << '=' << testo << '\n';
        out << '\n';
    }
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    const std::string s = out.str();
    SalvaFileSicuro(file_, s.data(), s.size());
}

std::string TRegistro::Leggi(TRadiceRegistro radice, const std::string& chiave, const std::string& valore) const
{
    const auto s = dati_.find(Sezione(radice, chiave));
    if (s == dati_.end())
        return {};
    const auto v = s->second.find(valore.empty() ? "@" : valore);
    return v == s->second.end() ? std::string() : v->second;
}

bool TRegistro::Esiste(TRadiceRegistro radice, const std::string& chiave, const std::string& valore) const
{
    const auto s = dati_.find(Sezione(radice, chiave));
    return s != dati_.end() && s->second.count(valore.empty() ? "@" : valore) > 0;
}

void TRegistro::Scrivi(TRadiceRegistro radice, const std::string& chiave, const std::string& valore,
                       const std::string& testo)
{
    // Line breaks would split the entry: they are not kept.
    std::string t = testo;
    for (char& c : t)
        if (c == '\n' || c == '\r')
            c = ' ';
    dati_[Sezione(radice, chiave)][valore.empty() ? "@" : valore] = t;
    Salva();
}

void TRegistro::Elimina(TRadiceRegistro radice, const std::string& chiave, const std::string& valore)
{
    auto s = dati_.find(Sezione(radice, chiave));
    if (s == dati_.end())
        return;
    s->second.erase(valore.empty() ? "@" : valore);
    Salva();
}

std::string Registro_LeggeChiave(TRadiceRegistro radice, const std::string& chiave, const std::string& valore)
{
    return TRegistro().Leggi(radice, chiave, valore);
}

} // namespace vantor
