#include "platform/quarnet/Tervo_class.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Controlli.h"
#include "platform/vantor/Errori.h"

namespace quarnet {

namespace {

constexpr double GradiTervo = std::numbers::pi / 180.0;

// Whether a member at plan angle `a` lies along the direction at `phi`
// (within 45 degrees either way; a beam at exactly 45 counts in both).
bool LungoDirezioneTervo(double a, double phi)
{
    const double d = (a - phi) * GradiTervo;
    return std::fabs(std::cos(d)) >= std::fabs(std::sin(d)) - 1e-9;
}

void ScriviSezioneTervo(vantor::TFlusso& s, const TProfiloOmbrikIn& p)
{
    s.ScriviAnsiString(p.Nome);
    for (double v : {p.h, p.b, p.tw, p.tf, p.r})
        s.ScriviDouble(v);
}

TProfiloOmbrikIn LeggiSezioneTervo(vantor::TFlusso& s)
{
    TProfiloOmbrikIn p;
    p.Nome = s.LeggiAnsiString();
    for (double* v : {&p.h, &p.b, &p.tw, &p.tf, &p.r})
        *v = s.LeggiDouble();
    return p;
}

void ScriviContributoTervo(vantor::TFlusso& s, const TTervo_Contributo& c)
{
    s.ScriviInteger(c.Indice);
    s.ScriviBoolean(c.Colonna);
    s.ScriviByte(static_cast<uint8_t>(c.Asse));
    for (double v : {c.Wpl, c.fy, c.GammaM0, c.MplRd, c.N, c.NplRd, c.MRd})
        s.ScriviDouble(v);
}

TTervo_Contributo LeggiContributoTervo(vantor::TFlusso& s)
{
    TTervo_Contributo c;
    c.Indice = s.LeggiInteger();
    c.Colonna = s.LeggiBoolean();
    c.Asse = static_cast<char>(s.LeggiByte());
    for (double* v : {&c.Wpl, &c.fy, &c.GammaM0, &c.MplRd, &c.N, &c.NplRd, &c.MRd})
        *v = s.LeggiDouble();
    return c;
}

// The block's payload: everything the object holds, inputs and results.
void ScriviCorpoTervo(vantor::TFlusso& s, const Ttervo_Export& e)
{
    const auto& g = e.DatiGen;
    s.ScriviInteger(static_cast<int32_t>(g.Norma));
    s.ScriviByte(g.ClasseDuttilita);
    s.ScriviDouble(g.GammaRd);
    s.ScriviAnsiString(g.Titolo);
    s.ScriviBoolean(g.DirezioniGlobali);
    s.ScriviDouble(g.AngoloNodo);
    s.ScriviBoolean(g.PilastriDistinti);
    s.ScriviInteger(static_cast<int32_t>(e.Materiali.size()));
    for (const auto& m : e.Materiali) {
        s.ScriviAnsiString(m.Nome);
        s.ScriviDouble(m.fy);
        s.ScriviDouble(m.GammaM0);
    }
    s.ScriviInteger(static_cast<int32_t>(e.Tipologie.size()));
    for (std::size_t i = 0; i < e.Tipologie.size(); ++i) {
        const auto& t = e.Tipologie[i];
        const auto& z = e.Sezioni[i];
        s.ScriviAnsiString(t.Nome);
        s.ScriviInteger(t.Materiale);
        s.ScriviAnsiString(t.Profilo1);
        s.ScriviAnsiString(t.Profilo2);
        s.ScriviDouble(t.Interasse);
        // The computed section travels with the block: the report prints
        // what the check used, whatever the catalogue says later.
        s.ScriviAnsiString(z.Nome);
        s.ScriviDouble(z.fy);
        s.ScriviInteger(z.TipoInput);
        ScriviSezioneTervo(s, z.P1);
        ScriviSezioneTervo(s, z.P2);
        for (double v : {z.Interasse, z.A, z.Avz, z.Avy, z.Iy, z.Iz, z.Wely, z.Welz, z.Wply, z.Wplz, z.iy, z.iz, z.It,
                         z.Iw, z.PesoLineare})
            s.ScriviDouble(v);
    }
    s.ScriviInteger(static_cast<int32_t>(e.Pilastri.size()));
    for (const auto& p : e.Pilastri) {
        s.ScriviInteger(p.Indice);
        s.ScriviAnsiString(p.Titolo);
        s.ScriviInteger(p.Tipologia);
        s.ScriviDouble(p.Angolo);
        s.ScriviDouble(p.N);
        s.ScriviBoolean(p.Sopra);
    }
    s.ScriviInteger(static_cast<int32_t>(e.Aste.size()));
    for (const auto& a : e.Aste) {
        s.ScriviInteger(a.Indice);
        s.ScriviAnsiString(a.Titolo);
        s.ScriviInteger(a.Tipologia);
        s.ScriviDouble(a.Angolo);
        s.ScriviDouble(a.Inclinazione);
        s.ScriviBoolean(a.AsseDebole);
    }
    const auto& r = e.Risultati;
    s.ScriviBoolean(r.Calcolato);
    for (const auto& d : r.Dir) {
        s.ScriviBoolean(d.Eseguita);
        for (double v : {d.Angolo, d.SommaMc, d.SommaMb, d.Rapporto})
            s.ScriviDouble(v);
        s.ScriviInteger(static_cast<int32_t>(d.Contributi.size()));
        for (const auto& c : d.Contributi)
            ScriviContributoTervo(s, c);
    }
    s.ScriviDouble(r.RapportoMin);
    s.ScriviBoolean(r.Fallita);
}

void LeggiCorpoTervo(vantor::TFlusso& s, Ttervo_Export& e)
{
    auto& g = e.DatiGen;
    g.Norma = vantor::NormativaDaIntero(s.LeggiInteger());
    g.ClasseDuttilita = s.LeggiByte();
    g.GammaRd = s.LeggiDouble();
    g.Titolo = s.LeggiAnsiString();
    g.DirezioniGlobali = s.LeggiBoolean();
    g.AngoloNodo = s.LeggiDouble();
    g.PilastriDistinti = s.LeggiBoolean();
    e.Materiali.resize(static_cast<std::size_t>(s.LeggiConteggio(20)));
    for (auto& m : e.Materiali) {
        m.Nome = s.LeggiAnsiString();
        m.fy = s.LeggiDouble();
        m.GammaM0 = s.LeggiDouble();
    }
    const auto nt = static_cast<std::size_t>(s.LeggiConteggio(200));
    e.Tipologie.resize(nt);
    e.Sezioni.resize(nt);
    for (std::size_t i = 0; i < nt; ++i) {
        auto& t = e.Tipologie[i];
        auto& z = e.Sezioni[i];
        t.Nome = s.LeggiAnsiString();
        t.Materiale = s.LeggiInteger();
        t.Profilo1 = s.LeggiAnsiString();
        t.Profilo2 = s.LeggiAnsiString();
        t.Interasse = s.LeggiDouble();
        z.Nome = s.LeggiAnsiString();
        z.fy = s.LeggiDouble();
        z.TipoInput = s.LeggiInteger();
        z.P1 = LeggiSezioneTervo(s);
        z.P2 = LeggiSezioneTervo(s);
        for (double* v : {&z.Interasse, &z.A, &z.Avz, &z.Avy, &z.Iy, &z.Iz, &z.Wely, &z.Welz, &z.Wply, &z.Wplz, &z.iy,
                          &z.iz, &z.It, &z.Iw, &z.PesoLineare})
            *v = s.LeggiDouble();
        z.Calcolata = true;
    }
    e.Pilastri.resize(static_cast<std::size_t>(s.LeggiConteggio(29)));
    for (auto& p : e.Pilastri) {
        p.Indice = s.LeggiInteger();
        p.Titolo = s.LeggiAnsiString();
        p.Tipologia = s.LeggiInteger();
        p.Angolo = s.LeggiDouble();
        p.N = s.LeggiDouble();
        p.Sopra = s.LeggiBoolean();
    }
    e.Aste.resize(static_cast<std::size_t>(s.LeggiConteggio(29)));
    for (auto& a : e.Aste) {
        a.Indice = s.LeggiInteger();
        a.Titolo = s.LeggiAnsiString();
        a.Tipologia = s.LeggiInteger();
        a.Angolo = s.LeggiDouble();
        a.Inclinazione = s.LeggiDouble();
        a.AsseDebole = s.LeggiBoolean();
    }
    auto& r = e.Risultati;
    r.Calcolato = s.LeggiBoolean();
    for (auto& d : r.Dir) {
        d.Eseguita = s.LeggiBoolean();
        for (double* v : {&d.Angolo, &d.SommaMc, &d.SommaMb, &d.Rapporto})
            *v = s.LeggiDouble();
        d.Contributi.resize(static_cast<std::size_t>(s.LeggiConteggio(62)));
        for (auto& c : d.Contributi)
            c = LeggiContributoTervo(s);
    }
    r.RapportoMin = s.LeggiDouble();
    r.Fallita = s.LeggiBoolean();
}

} // namespace

double MomentoPlasticoRidotto(const TSezOmbrik& s, char asse, double fy, double gammaM0, double N)
{
    const double Wpl = asse == 'z' ? s.Wplz : s.Wply;
    const double mpl = Wpl * fy / gammaM0;
    const double npl = s.A * fy / gammaM0;
    const double ned = std::fabs(N);
    if (!(npl > 0) || ned >= npl)
        return 0;
    const double n = ned / npl;
    const double k = s.TipoInput == 5 ? 2.0 : 1.0; // profiles in the section
    const double b = s.P1.b, tf = s.P1.tf, tw = s.P1.tw, hw = s.P1.h - 2 * s.P1.tf;
    const double a = std::min((s.A - 2 * k * b * tf) / s.A, 0.5);
    const double nWeb = k * hw * tw * fy / gammaM0;
    if (asse == 'z') {
        if (ned <= nWeb || n <= a)
            return mpl;
        const double q = (n - a) / (1 - a);
        return mpl * (1 - q * q);
    }
    if (ned <= 0.25 * npl && ned <= 0.5 * nWeb)
        return mpl;
    return std::min(mpl, mpl * (1 - n) / (1 - 0.5 * a));
}

void Ttervo_Class::Clear() { e_ = Ttervo_Export{}; }

void Ttervo_Class::SetDatiGenerali(const TTervo_DatiGenerali& d)
{
    e_.DatiGen = d;
    if (e_.DatiGen.Titolo.size() > 20)
        e_.DatiGen.Titolo.resize(20);
}

void Ttervo_Class::SetMateriale(int indice, const TTervo_Materiale& m)
{
    if (indice < 1 || indice > 10)
        vantor::LanciaRangeError(indice, 1, 10);
    if (!(m.fy > 0) || !(m.GammaM0 >= 1))
        throw vantor::EMovra("Gerarchia delle resistenze: l'acciaio \"" + m.Nome +
                             "\" non ha tensione di snervamento o coefficiente di sicurezza validi");
    if (e_.Materiali.size() < static_cast<std::size_t>(indice))
        e_.Materiali.resize(static_cast<std::size_t>(indice));
    e_.Materiali[static_cast<std::size_t>(indice - 1)] = m;
}

const TTervo_Materiale& Ttervo_Class::Materiale(int indice) const
{
    if (indice < 1 || indice > static_cast<int>(e_.Materiali.size()) || !(e_.Materiali[indice - 1].fy > 0))
        throw vantor::EMovra("Gerarchia delle resistenze: acciaio " + std::to_string(indice) + " non definito");
    return e_.Materiali[static_cast<std::size_t>(indice - 1)];
}

const TSezOmbrik& Ttervo_Class::Sezione(int indice) const
{
    if (indice < 1 || indice > static_cast<int>(e_.Sezioni.size()) || !e_.Sezioni[indice - 1].Calcolata)
        throw vantor::EMovra("Gerarchia delle resistenze: sezione " + std::to_string(indice) + " non definita");
    return e_.Sezioni[static_cast<std::size_t>(indice - 1)];
}

void Ttervo_Class::AddTipologia(int indice, const TTervo_Tipologia& t)
{
    if (indice < 1 || indice > 1000)
        vantor::LanciaRangeError(indice, 1, 1000);
    const auto& m = Materiale(t.Materiale);
    TSezOmbrik s;
    s.Nome = t.Nome.substr(0, 30);
    s.fy = m.fy;
    const auto p1 = ConvertiProfInOmbrikIn(t.Profilo1);
    if (!t.Profilo2.empty())
        PosProf_Composti(s, p1, ConvertiProfInOmbrikIn(t.Profilo2), t.Interasse);
    else {
        s.P1 = p1;
        s.TipoInput = 3;
    }
    CalcolaOmbrik(s);
    const auto k = static_cast<std::size_t>(indice);
    if (e_.Tipologie.size() < k) {
        e_.Tipologie.resize(k);
        e_.Sezioni.resize(k);
    }
    e_.Tipologie[k - 1] = t;
    e_.Sezioni[k - 1] = s;
}

void Ttervo_Class::AddPilastro(const TTervo_Pilastro& p)
{
    Sezione(p.Tipologia);
    e_.Pilastri.push_back(p);
}

void Ttervo_Class::AddAsta(const TTervo_Asta& a)
{
    Sezione(a.Tipologia);
    e_.Aste.push_back(a);
}

void Ttervo_Class::Calcolo()
{
    const auto& g = e_.DatiGen;
    auto& r = e_.Risultati;
    r = TTervo_Risultati{};
    if (!(g.GammaRd > 0))
        throw vantor::EMovra("Gerarchia delle resistenze: coefficiente di sovraresistenza non valido");
    const double base = g.DirezioniGlobali ? 0.0 : g.AngoloNodo;
    for (int k = 0; k < 2; ++k) {
        auto& d = r.Dir[k];
        d.Angolo = base + 90.0 * k;
        for (const auto& a : e_.Aste) {
            if (!LungoDirezioneTervo(a.Angolo, d.Angolo))
                continue;
            const auto& s = Sezione(a.Tipologia);
            const auto& m = Materiale(e_.Tipologie[static_cast<std::size_t>(a.Tipologia - 1)].Materiale);
            TTervo_Contributo c;
            c.Indice = a.Indice;
            c.Asse = a.AsseDebole ? 'z' : 'y';
            c.Wpl = a.AsseDebole ? s.Wplz : s.Wply;
            c.fy = m.fy, c.GammaM0 = m.GammaM0;
            c.MplRd = c.MRd = c.Wpl * m.fy / m.GammaM0;
            d.SommaMb += c.MRd;
            d.Contributi.push_back(c);
        }
        d.Eseguita = !d.Contributi.empty();
        if (!d.Eseguita)
            continue;
        for (const auto& p : e_.Pilastri) {
            const auto& s = Sezione(p.Tipologia);
            const auto& m = Materiale(e_.Tipologie[static_cast<std::size_t>(p.Tipologia - 1)].Materiale);
            TTervo_Contributo c;
            c.Indice = p.Indice;
            c.Colonna = true;
            // Sway along the profile's strong axis bends it about the weak one.
            c.Asse = LungoDirezioneTervo(p.Angolo, d.Angolo) ? 'z' : 'y';
            c.Wpl = c.Asse == 'z' ? s.Wplz : s.Wply;
            c.fy = m.fy, c.GammaM0 = m.GammaM0;
            c.MplRd = c.Wpl * m.fy / m.GammaM0;
            c.N = p.N;
            c.NplRd = s.A * m.fy / m.GammaM0;
            c.MRd = MomentoPlasticoRidotto(s, c.Asse, m.fy, m.GammaM0, p.N);
            d.SommaMc += c.MRd;
            d.Contributi.push_back(c);
        }
        d.Rapporto = d.SommaMb > 0 ? d.SommaMc / (g.GammaRd * d.SommaMb) : 100000.0;
        r.RapportoMin = std::min(r.RapportoMin, d.Rapporto);
        if (d.Rapporto < 1.0)
            r.Fallita = true;
    }
    r.Calcolato = true;
}

void Ttervo_Class::Salva_Stream(vantor::TFlusso& s) const
{
    vantor::TFlussoMemoria corpo;
    ScriviCorpoTervo(corpo, e_);
    s.ScriviCardinal(FirmaBlocco);
    s.ScriviInteger(VersioneBlocco);
    s.ScriviInt64(static_cast<int64_t>(corpo.Dati().size()));
    s.ScriviBytes(corpo.Dati().data(), corpo.Dati().size());
}

void Ttervo_Class::Apri_Stream(vantor::TFlusso& s)
{
    const int64_t inizio = s.Posizione();
    const std::string dove = " (posizione " + std::to_string(inizio) + ")";
    const std::string chi = "Calcolo della gerarchia delle resistenze del nodo";
    if (inizio < 0 || s.Rimanenti() < 16)
        throw vantor::EFileDanneggiato(chi + " assente o incompleto nel file dei risultati" + dove);
    if (s.LeggiCardinal() != FirmaBlocco)
        throw vantor::EFileDanneggiato(chi + " non riconosciuto: il file dei risultati è danneggiato" + dove);
    const int32_t versione = s.LeggiInteger();
    if (versione < 1 || versione > VersioneBlocco)
        throw vantor::EFileDanneggiato(chi + " di una versione non gestita (" + std::to_string(versione) +
                                       "): ripetere le verifiche" + dove);
    const int64_t n = s.LeggiInt64();
    if (n < 0 || n > s.Rimanenti())
        throw vantor::EFileDanneggiato(chi + " incompleto: il file dei risultati è troncato" + dove);
    std::vector<uint8_t> b(static_cast<std::size_t>(n));
    s.LeggiBytes(b.data(), b.size());
    vantor::TFlussoMemoria corpo(std::move(b));
    Ttervo_Export e;
    try {
        LeggiCorpoTervo(corpo, e);
    } catch (const vantor::EMovra&) {
        throw vantor::EFileDanneggiato(chi + " danneggiato nel file dei risultati" + dove);
    }
    if (corpo.Rimanenti() != 0 || e.Tipologie.size() != e.Sezioni.size())
        throw vantor::EFileDanneggiato(chi + " danneggiato nel file dei risultati" + dove);
    e_ = std::move(e);
}

void Ttervo_Class::Esporta(Ttervo_Export& e) const { e = e_; }

} // namespace quarnet
