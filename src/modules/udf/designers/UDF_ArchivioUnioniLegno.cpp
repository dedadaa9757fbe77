// The timber joint designer's data in its folder of the working folder: a
// text file, one line per joint after a header with the layout's version,
// written whole through a temporary so that a failed save keeps the last
// one, and read back only when every line is whole and valid. Version 2
// adds member 1's depth and loaded edge distance, the joint's kind and,
// on a line of its own, where the joint sits; version 1 files read them
// as not given. Version 3 adds whether a line is the support's side of
// the joint on the line before it, the force along the fasteners, the
// timber's strength across the grain under their washers and a support
// side's shares of its beam's force; older files hold no support side and
// no force along the fasteners. Version 4 adds where the joint's other
// side takes the force (the group's lever); older files hold none, their
// kinds' joints then not checked for the moment of it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "modules/udf/designers/UDF_UnioniLegno.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace udf::progettisti {

namespace {

constexpr const char* kIntestazione = "MOVRA UNIONI LEGNO";
constexpr int kVersione = 4;

// Every field of a joint, in the file's order, as one number: the
// integers, flags and kinds by their value.
template <class U, class F>
void Campi(U& u, F&& f)
{
    f(u.d), f(u.fuk), f(u.Fax), f(u.SpessorePiastra), f(u.rhok1), f(u.t1), f(u.Alfa1), f(u.rhok2), f(u.t2),
        f(u.Alfa2);
    for (auto* x : {&u.Distanze, &u.Distanze2})
        f(x->a1), f(x->a2), f(x->a3t), f(x->a3c), f(x->a4t), f(x->a4c);
    f(u.kmod), f(u.GammaM), f(u.F), f(u.fyPiastra), f(u.fuPiastra), f(u.ForoPiastra), f(u.E1Piastra), f(u.E2Piastra),
        f(u.ft0k1), f(u.fvk1);
}

std::string Numero(double v)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

} // namespace

std::filesystem::path CartellaProgettistaLegno(const std::filesystem::path& cartellaLavoro)
{
    return cartellaLavoro / "Kalder";
}

std::filesystem::path FileDatiProgettistaLegno(const std::filesystem::path& cartellaLavoro)
{
    return CartellaProgettistaLegno(cartellaLavoro) / "kdq_udf.gen";
}

std::string SalvaUnioniLegno(const std::filesystem::path& cartellaLavoro, const std::vector<TDatiUnioneLegno>& unioni)
{
    std::string t = std::string(kIntestazione) + " " + std::to_string(kVersione) + "\n" +
                    std::to_string(unioni.size()) + "\n";
    for (const auto& u : unioni) {
        t += std::to_string(static_cast<int>(u.Connettore)) + " " + std::to_string(u.AcciaioLegno ? 1 : 0) + " " +
             std::to_string(static_cast<int>(u.Piastra)) + " " + std::to_string(u.DoppioTaglio ? 1 : 0) + " " +
             std::to_string(static_cast<int>(u.Specie1)) + " " + std::to_string(static_cast<int>(u.Specie2)) + " " +
             std::to_string(u.PerRiga) + " " + std::to_string(u.Righe);
        Campi(u, [&](double v) { t += " " + Numero(v); });
        t += " " + Numero(u.h1) + " " + Numero(u.he1) + " " + std::to_string(u.TipoUnione) + " " +
             std::to_string(u.LatoSupporto ? 1 : 0);
        for (double v : {u.Fassiale, u.fc90k1, u.QuotaF, u.QuotaFassiale})
            t += " " + Numero(v);
        t += " " + std::to_string(u.Gruppi) + " " + Numero(u.DistanzaForza) + "\n";
        // One line: a line break inside the text would end it.
        std::string id = u.Identificativo;
        std::replace(id.begin(), id.end(), '\n', ' ');
        std::replace(id.begin(), id.end(), '\r', ' ');
        t += id + "\n";
    }
    std::error_code ec;
    std::filesystem::create_directories(CartellaProgettistaLegno(cartellaLavoro), ec);
    if (ec)
        return "Impossibile creare la cartella \"" + CartellaProgettistaLegno(cartellaLavoro).string() + "\"";
    try {
        vantor::SalvaFileSicuro(FileDatiProgettistaLegno(cartellaLavoro), t.data(), t.size());
    } catch (const vantor::EMovra& e) {
        return e.what();
    }
    return {};
}

bool LeggiUnioniLegno(const std::filesystem::path& cartellaLavoro, std::vector<TDatiUnioneLegno>& unioni,
                      std::string& errore)
{
    const auto file = FileDatiProgettistaLegno(cartellaLavoro);
    const auto danneggiato = [&] {
        errore = "Dati delle unioni in legno danneggiati: " + file.string();
        return false;
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errore = "Dati delle unioni in legno non trovati: " + file.string();
        return false;
    }
    std::string riga;
    if (!std::getline(in, riga) || riga.rfind(std::string(kIntestazione) + " ", 0) != 0)
        return danneggiato();
    int versione = 0;
    try {
        versione = std::stoi(riga.substr(std::string(kIntestazione).size() + 1));
    } catch (...) {
        return danneggiato();
    }
    if (versione < 1 || versione > kVersione) {
        errore = "Dati delle unioni in legno scritti da una versione più recente del programma: " + file.string();
        return false;
    }
    size_t n = 0;
    if (!std::getline(in, riga) || !(std::istringstream(riga) >> n) || n > 100000)
        return danneggiato();
    std::vector<TDatiUnioneLegno> letti;
    for (size_t k = 0; k < n; ++k) {
        if (!std::getline(in, riga))
            return danneggiato();
        std::istringstream s(riga);
        TDatiUnioneLegno u;
        int c, acc, p, dt, s1, s2;
        if (!(s >> c >> acc >> p >> dt >> s1 >> s2 >> u.PerRiga >> u.Righe))
            return danneggiato();
        const auto tipo = [](int v, int massimo) { return v >= 0 && v <= massimo; };
        if (!tipo(c, 2) || !tipo(acc, 1) || !tipo(p, 2) || !tipo(dt, 1) || !tipo(s1, 2) || !tipo(s2, 2))
            return danneggiato();
        u.Connettore = static_cast<TConnettoreLegno>(c);
        u.AcciaioLegno = acc == 1;
        u.Piastra = static_cast<TPiastraLegno>(p);
        u.DoppioTaglio = dt == 1;
        u.Specie1 = static_cast<TSpecieLegno>(s1);
        u.Specie2 = static_cast<TSpecieLegno>(s2);
        bool ok = true;
        Campi(u, [&](double& v) { ok = ok && static_cast<bool>(s >> v) && std::isfinite(v); });
        if (versione >= 2) {
            for (double* v : {&u.h1, &u.he1})
                ok = ok && static_cast<bool>(s >> *v) && std::isfinite(*v);
            ok = ok && static_cast<bool>(s >> u.TipoUnione) && u.TipoUnione >= 0 && u.TipoUnione <= 255;
        }
        if (versione >= 3) {
            int lato = -1;
            // A support's side belongs to the joint before it.
            ok = ok && static_cast<bool>(s >> lato) && (lato == 0 || (lato == 1 && !letti.empty() && !letti.back().LatoSupporto));
            u.LatoSupporto = lato == 1;
            for (double* v : {&u.Fassiale, &u.fc90k1, &u.QuotaF, &u.QuotaFassiale})
                ok = ok && static_cast<bool>(s >> *v) && std::isfinite(*v);
            ok = ok && static_cast<bool>(s >> u.Gruppi) && u.Gruppi >= 1 && u.Gruppi <= 2;
        }
        if (versione >= 4)
            ok = ok && static_cast<bool>(s >> u.DistanzaForza) && std::isfinite(u.DistanzaForza);
        std::string resto;
        if (!ok || (s >> resto))
            return danneggiato();
        if (versione >= 2 && !std::getline(in, u.Identificativo))
            return danneggiato();
        letti.push_back(u);
    }
    unioni = std::move(letti);
    errore.clear();
    return true;
}

} // namespace udf::progettisti
