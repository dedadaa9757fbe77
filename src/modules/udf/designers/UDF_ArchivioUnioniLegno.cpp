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
// kinds' joints then not checked for the moment of it. Version 5 adds,
// after the joints, the shoes and bearings: their count, then each on a
// line with its place on the next and, when its flaps are bolted, the
// bolts as a joint's two lines; older files hold none. Version 6 adds a
// shoe's fixing to its support. Version 7 adds, at the end of a joint's
// first line, the throat of its plates' weld to a steel face; older files
// hold none (no weld of the joint's). Version 8 adds after it an inserted
// plate's shear across its plane and its free length; older files read
// the shear as not known (such a plate's joint then not passing until it
// is designed again). Version 9 adds after them the thrust an inserted
// plate carries over its free length and the brace whose group a line is
// (on the plate of the joint before it, after that joint's support side);
// older files hold neither (no thrust, no brace's group). Version 10
// adds after them the forces of the braces whose groups sit on a plate
// welded to a steel face, square to it and along it, and the face's
// distance from the node; older files hold none (no plate welded to a
// steel face carried a brace). Version 11 adds, after a shoe's or
// bearing's fixing, its plate anchored to concrete (a bearing's seat
// plate, a shoe's back plate) with the support it was read from, so that
// an opening without the model designs it again; older files hold none
// (the plate then from the model, or its fixing said left). Version 12
// adds, after the shoes and bearings, the joints' own plates on concrete
// (a beam's plate or socket's back plate on a concrete face, a column's
// foot's base plate): their count, then each on a line with the index of
// its joint among the joints; older files hold none (each plate then from
// the model). Version 13 adds, at the end of a joint's first line, whether
// its force loads both edges and both ends (a force that reverses); older
// files read neither (the window then takes them from the model where it
// finds the joint's place), and the service class its kmod was taken for,
// after them and at the end of a shoe's or bearing's first line (older
// files: not given). Version 14 adds, at the end of the same lines,
// whether the joint, shoe or bearing was designed or checked in the
// window or only listed; older files read every one as designed, as they
// were shown.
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
constexpr int kVersione = 15;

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

// A joint's state on its first line (from the fourteenth layout): 0 listed
// and left to be designed, 1 designed or checked, 2 (from the fifteenth)
// kept from a file that did not say which, still to be checked.
int StatoCalcolo(bool calcolata, bool daVerificare) { return daVerificare ? 2 : calcolata ? 1 : 0; }
bool LeggiStatoCalcolo(int x, int versione, bool& calcolata, bool& daVerificare)
{
    if (x < 0 || x > (versione >= 15 ? 2 : 1))
        return false;
    calcolata = x != 0;
    daVerificare = x == 2;
    return true;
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

namespace {

// A text on one line: a line break inside it would end it.
std::string UnaRiga(std::string id)
{
    std::replace(id.begin(), id.end(), '\n', ' ');
    std::replace(id.begin(), id.end(), '\r', ' ');
    return id + "\n";
}

// A shoe's or bearing's numbers, in the file's order.
template <class A, class F>
void CampiAppoggio(A& a, F&& f)
{
    f(a.b), f(a.h), f(a.fc90k), f(a.l1), f(a.kmod), f(a.GammaMLegno), f(a.l), f(a.bContatto), f(a.V), f(a.N),
        f(a.Vsu), f(a.fkSupporto), f(a.GammaMSupporto), f(a.l1Supporto), f(a.tPiastra), f(a.fyPiastra),
        f(a.GammaM0), f(a.Leva);
}

// A plate on concrete's flags and numbers, in the file's order (the anchor
// class and the lists of diameters and thicknesses the designer's own).
template <class P, class F>
void CampiPiastraCls(P& p, F&& f)
{
    f(p.b), f(p.h), f(p.tAnima), f(p.LAnima), f(p.Gola), f(p.Nc), f(p.Nt), f(p.V), f(p.FColonna), f(p.fck), f(p.Bs),
        f(p.Ls), f(p.hSupporto), f(p.Leva), f(p.Vsu), f(p.fy), f(p.fu), f(p.BetaW);
}
template <class P, class F>
void FlagPiastraCls(P& p, F&& f)
{
    f(p.Bicchiere), f(p.Faccia), f(p.SuTrave), f(p.FiloSuperiore), f(p.Appoggio), f(p.AiLati), f(p.Scarpa), f(p.Muro);
}

// A plate on concrete's line after its leading fields: its kind, support
// and flags, then its numbers.
void ScriviPiastraCls(std::string& t, const TDatiPiastraBaseLegno& p)
{
    t += std::to_string(p.TipoUnione) + " " + std::to_string(p.Portante) + " " + std::to_string(p.ColonnaSotto);
    FlagPiastraCls(p, [&](bool v) { t += v ? " 1" : " 0"; });
    CampiPiastraCls(p, [&](double v) { t += " " + Numero(v); });
    t += "\n";
}

// Reads what ScriviPiastraCls wrote: false when a field is missing, not a
// number, a flag neither 0 nor 1, or anything follows.
bool LeggiPiastraCls(std::istringstream& s, TDatiPiastraBaseLegno& p)
{
    bool buona = static_cast<bool>(s >> p.TipoUnione >> p.Portante >> p.ColonnaSotto);
    FlagPiastraCls(p, [&](bool& v) {
        int x = -1;
        buona = buona && static_cast<bool>(s >> x) && (x == 0 || x == 1);
        v = x == 1;
    });
    CampiPiastraCls(p, [&](double& v) { buona = buona && static_cast<bool>(s >> v) && std::isfinite(v); });
    std::string resto;
    return buona && !(s >> resto);
}

// A joint's two lines.
void ScriviUnione(std::string& t, const TDatiUnioneLegno& u)
{
    t += std::to_string(static_cast<int>(u.Connettore)) + " " + std::to_string(u.AcciaioLegno ? 1 : 0) + " " +
         std::to_string(static_cast<int>(u.Piastra)) + " " + std::to_string(u.DoppioTaglio ? 1 : 0) + " " +
         std::to_string(static_cast<int>(u.Specie1)) + " " + std::to_string(static_cast<int>(u.Specie2)) + " " +
         std::to_string(u.PerRiga) + " " + std::to_string(u.Righe);
    Campi(u, [&](double v) { t += " " + Numero(v); });
    t += " " + Numero(u.h1) + " " + Numero(u.he1) + " " + std::to_string(u.TipoUnione) + " " +
         std::to_string(u.LatoSupporto ? 1 : 0);
    for (double v : {u.Fassiale, u.fc90k1, u.QuotaF, u.QuotaFassiale})
        t += " " + Numero(v);
    t += " " + std::to_string(u.Gruppi) + " " + Numero(u.DistanzaForza) + " " + Numero(u.GolaSaldatura) + " " +
         Numero(u.FTrasversalePiastra) + " " + Numero(u.LiberoPiastra) + " " + Numero(u.CompressionePiastra) + " " +
         std::to_string(u.Controvento) + " " + Numero(u.NSaldaturaControventi) + " " +
         Numero(u.VSaldaturaControventi) + " " + Numero(u.FacciaSaldatura) + " " +
         std::to_string(u.BordiCaricati ? 1 : 0) + " " + std::to_string(u.EstremiCaricati ? 1 : 0) + " " +
         std::to_string(u.ClasseServizio) + " " + std::to_string(StatoCalcolo(u.Calcolata, u.DaVerificare)) + "\n";
    t += UnaRiga(u.Identificativo);
}

} // namespace

std::string SalvaUnioniLegno(const std::filesystem::path& cartellaLavoro, const std::vector<TDatiUnioneLegno>& unioni,
                             const std::vector<TDatiAppoggioLegno>& appoggi,
                             const std::vector<TPiastraUnioneLegno>& piastre)
{
    // A plate belongs to a joint's own line of its kind: another would be
    // read back as damaged.
    for (const auto& p : piastre)
        if (p.Unione >= unioni.size() || unioni[p.Unione].LatoSupporto || unioni[p.Unione].Controvento != 0 ||
            unioni[p.Unione].TipoUnione != p.Dati.TipoUnione || p.Dati.TipoUnione <= 0)
            return "Piastra sul calcestruzzo senza la sua unione: dati delle unioni in legno non salvati";
    std::string t = std::string(kIntestazione) + " " + std::to_string(kVersione) + "\n" +
                    std::to_string(unioni.size()) + "\n";
    for (const auto& u : unioni)
        ScriviUnione(t, u);
    t += std::to_string(appoggi.size()) + "\n";
    for (const auto& a : appoggi) {
        t += std::to_string(a.TipoUnione) + " " + std::to_string(a.Scarpa ? 1 : 0) + " " +
             std::to_string(a.Lamellare ? 1 : 0) + " " + std::to_string(static_cast<int>(a.Specie)) + " " +
             std::to_string(static_cast<int>(a.Supporto)) + " " + std::to_string(a.ConBulloni ? 1 : 0);
        CampiAppoggio(a, [&](double v) { t += " " + Numero(v); });
        t += " " + std::to_string(a.ClasseServizio) + " " + std::to_string(StatoCalcolo(a.Calcolato, a.DaVerificare)) + "\n" +
             UnaRiga(a.Identificativo);
        if (a.ConBulloni)
            ScriviUnione(t, a.Bulloni);
        // A shoe's fixing to its support (from the sixth layout).
        t += a.ConFissaggio ? "1\n" : "0\n";
        if (a.ConFissaggio)
            ScriviUnione(t, a.Fissaggio);
        // Its plate on concrete (from the eleventh layout).
        if (a.ConPiastraCls) {
            t += "1 ";
            ScriviPiastraCls(t, a.PiastraCls);
        } else
            t += "0\n";
    }
    // The joints' own plates on concrete (from the twelfth layout).
    t += std::to_string(piastre.size()) + "\n";
    for (const auto& p : piastre) {
        t += std::to_string(p.Unione) + " ";
        ScriviPiastraCls(t, p.Dati);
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
    std::vector<TDatiAppoggioLegno> appoggi;
    return LeggiUnioniLegno(cartellaLavoro, unioni, appoggi, errore);
}

bool LeggiUnioniLegno(const std::filesystem::path& cartellaLavoro, std::vector<TDatiUnioneLegno>& unioni,
                      std::vector<TDatiAppoggioLegno>& appoggi, std::string& errore)
{
    std::vector<TPiastraUnioneLegno> piastre;
    return LeggiUnioniLegno(cartellaLavoro, unioni, appoggi, piastre, errore);
}

bool LeggiUnioniLegno(const std::filesystem::path& cartellaLavoro, std::vector<TDatiUnioneLegno>& unioni,
                      std::vector<TDatiAppoggioLegno>& appoggi, std::vector<TPiastraUnioneLegno>& piastre,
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
    // One joint's two lines (one in the first layout): false when either
    // is not whole and valid. A support's side belongs to `precedente`.
    const auto leggiUnione = [&](TDatiUnioneLegno& u, const TDatiUnioneLegno* precedente) {
        if (!std::getline(in, riga))
            return false;
        std::istringstream s(riga);
        int c, acc, p, dt, s1, s2;
        if (!(s >> c >> acc >> p >> dt >> s1 >> s2 >> u.PerRiga >> u.Righe))
            return false;
        const auto tipo = [](int v, int massimo) { return v >= 0 && v <= massimo; };
        if (!tipo(c, 2) || !tipo(acc, 1) || !tipo(p, 2) || !tipo(dt, 1) || !tipo(s1, 2) || !tipo(s2, 2))
            return false;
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
            ok = ok && static_cast<bool>(s >> lato) &&
                 (lato == 0 || (lato == 1 && precedente && !precedente->LatoSupporto && precedente->Controvento == 0));
            u.LatoSupporto = lato == 1;
            for (double* v : {&u.Fassiale, &u.fc90k1, &u.QuotaF, &u.QuotaFassiale})
                ok = ok && static_cast<bool>(s >> *v) && std::isfinite(*v);
            ok = ok && static_cast<bool>(s >> u.Gruppi) && u.Gruppi >= 1 && u.Gruppi <= 2;
        }
        if (versione >= 4)
            ok = ok && static_cast<bool>(s >> u.DistanzaForza) && std::isfinite(u.DistanzaForza);
        if (versione >= 7)
            ok = ok && static_cast<bool>(s >> u.GolaSaldatura) && std::isfinite(u.GolaSaldatura) &&
                 u.GolaSaldatura >= 0;
        if (versione >= 8)
            ok = ok && static_cast<bool>(s >> u.FTrasversalePiastra >> u.LiberoPiastra) &&
                 std::isfinite(u.FTrasversalePiastra) && std::isfinite(u.LiberoPiastra) && u.LiberoPiastra >= 0;
        else if (u.AcciaioLegno && u.Piastra == TPiastraLegno::Interna && !u.LatoSupporto)
            u.FTrasversalePiastra = -1;
        if (versione >= 9) {
            // A brace's group follows a joint (its support side or another
            // brace's group between), never a support's side of its own.
            ok = ok && static_cast<bool>(s >> u.CompressionePiastra >> u.Controvento) &&
                 std::isfinite(u.CompressionePiastra) && u.CompressionePiastra >= 0 && u.Controvento >= 0 &&
                 (u.Controvento == 0 || (precedente && !u.LatoSupporto));
        }
        if (versione >= 10)
            for (double* v : {&u.NSaldaturaControventi, &u.VSaldaturaControventi, &u.FacciaSaldatura})
                ok = ok && static_cast<bool>(s >> *v) && std::isfinite(*v) && *v >= 0;
        if (versione >= 13)
            for (bool* v : {&u.BordiCaricati, &u.EstremiCaricati}) {
                int x = -1;
                ok = ok && static_cast<bool>(s >> x) && (x == 0 || x == 1);
                *v = x == 1;
            }
        if (versione >= 13)
            ok = ok && static_cast<bool>(s >> u.ClasseServizio) && u.ClasseServizio >= 0 && u.ClasseServizio <= 3;
        if (versione >= 14) {
            int x = -1;
            ok = ok && static_cast<bool>(s >> x) && LeggiStatoCalcolo(x, versione, u.Calcolata, u.DaVerificare);
        } else
            u.DaVerificare = true;
        std::string resto;
        if (!ok || (s >> resto))
            return false;
        return versione < 2 || static_cast<bool>(std::getline(in, u.Identificativo));
    };
    for (size_t k = 0; k < n; ++k) {
        TDatiUnioneLegno u;
        if (!leggiUnione(u, letti.empty() ? nullptr : &letti.back()))
            return danneggiato();
        letti.push_back(u);
    }
    std::vector<TDatiAppoggioLegno> appoggiLetti;
    if (versione >= 5) {
        size_t m = 0;
        if (!std::getline(in, riga) || !(std::istringstream(riga) >> m) || m > 100000)
            return danneggiato();
        for (size_t k = 0; k < m; ++k) {
            if (!std::getline(in, riga))
                return danneggiato();
            std::istringstream s(riga);
            TDatiAppoggioLegno a;
            int scarpa = -1, lamellare = -1, specie = -1, supporto = -1, bulloni = -1;
            bool ok = static_cast<bool>(s >> a.TipoUnione >> scarpa >> lamellare >> specie >> supporto >> bulloni) &&
                      a.TipoUnione >= 0 && a.TipoUnione <= 255 && (scarpa == 0 || scarpa == 1) &&
                      (lamellare == 0 || lamellare == 1) && specie >= 0 && specie <= 2 && supporto >= 0 &&
                      supporto <= 2 && (bulloni == 0 || bulloni == 1);
            CampiAppoggio(a, [&](double& v) { ok = ok && static_cast<bool>(s >> v) && std::isfinite(v); });
            if (versione >= 13)
                ok = ok && static_cast<bool>(s >> a.ClasseServizio) && a.ClasseServizio >= 0 && a.ClasseServizio <= 3;
            if (versione >= 14) {
                int x = -1;
                ok = ok && static_cast<bool>(s >> x) && LeggiStatoCalcolo(x, versione, a.Calcolato, a.DaVerificare);
            } else
                a.DaVerificare = true;
            std::string resto;
            if (!ok || (s >> resto) || !std::getline(in, a.Identificativo))
                return danneggiato();
            a.Scarpa = scarpa == 1;
            a.Lamellare = lamellare == 1;
            a.Specie = static_cast<TSpecieLegno>(specie);
            a.Supporto = static_cast<TSupportoAppoggio>(supporto);
            a.ConBulloni = bulloni == 1;
            if (a.ConBulloni && (!leggiUnione(a.Bulloni, nullptr) || a.Bulloni.LatoSupporto))
                return danneggiato();
            if (versione >= 6) {
                // The fixing, a support's group in the shoe's support: read
                // as the side of a joint before it.
                int fissaggio = -1;
                if (!std::getline(in, riga) || !(std::istringstream(riga) >> fissaggio) ||
                    (fissaggio != 0 && fissaggio != 1))
                    return danneggiato();
                a.ConFissaggio = fissaggio == 1;
                const TDatiUnioneLegno capo;
                if (a.ConFissaggio && (!leggiUnione(a.Fissaggio, &capo) || !a.Fissaggio.LatoSupporto ||
                                       a.Fissaggio.Controvento != 0 || !a.Scarpa))
                    return danneggiato();
            }
            if (versione >= 11) {
                if (!std::getline(in, riga))
                    return danneggiato();
                std::istringstream ps(riga);
                int con = -1;
                if (!(ps >> con) || (con != 0 && con != 1))
                    return danneggiato();
                if (con == 1) {
                    if (!LeggiPiastraCls(ps, a.PiastraCls) || a.PiastraCls.Scarpa != a.Scarpa)
                        return danneggiato();
                    a.ConPiastraCls = true;
                }
            }
            appoggiLetti.push_back(a);
        }
    }
    std::vector<TPiastraUnioneLegno> piastreLette;
    if (versione >= 12) {
        size_t m = 0;
        if (!std::getline(in, riga) || !(std::istringstream(riga) >> m) || m > letti.size())
            return danneggiato();
        for (size_t k = 0; k < m; ++k) {
            // A plate not read names its joint where its index does: the
            // engineer finds which plate the file lost.
            const auto piastraDanneggiata = [&](const std::string& unione) {
                errore = "Dati delle unioni in legno danneggiati: la piastra sul calcestruzzo " +
                         (unione.empty() ? "n. " + std::to_string(k + 1) : "dell'unione \"" + unione + "\"") +
                         " non è leggibile: " + file.string();
                return false;
            };
            if (!std::getline(in, riga))
                return piastraDanneggiata({});
            std::istringstream ps(riga);
            TPiastraUnioneLegno p;
            long long indice = -1;
            if (!(ps >> indice) || indice < 0 || indice >= static_cast<long long>(letti.size()))
                return piastraDanneggiata({});
            p.Unione = static_cast<size_t>(indice);
            const auto& u = letti[p.Unione];
            const std::string nome = u.Identificativo;
            // Its joint's own line of its kind, once; every size, force and
            // strength of it a number not below 0; neither a shoe's nor a
            // bearing's plate.
            bool buona = LeggiPiastraCls(ps, p.Dati) && !u.LatoSupporto && u.Controvento == 0 &&
                         p.Dati.TipoUnione == u.TipoUnione && p.Dati.TipoUnione > 0 &&
                         !p.Dati.Scarpa && !p.Dati.Appoggio &&
                         std::none_of(piastreLette.begin(), piastreLette.end(),
                                      [&](const auto& x) { return x.Unione == p.Unione; });
            CampiPiastraCls(p.Dati, [&](double v) { buona = buona && v >= 0; });
            if (!buona)
                return piastraDanneggiata(nome);
            piastreLette.push_back(std::move(p));
        }
    }
    unioni = std::move(letti);
    appoggi = std::move(appoggiLetti);
    piastre = std::move(piastreLette);
    errore.clear();
    return true;
}

} // namespace udf::progettisti
