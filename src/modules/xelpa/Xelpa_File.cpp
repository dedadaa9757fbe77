#include "modules/xelpa/Xelpa_File.h"

#include <cmath>
#include <cstring>

#include "platform/vantor/Flussi.h"

namespace xelpa {

namespace fs = std::filesystem;
using checkdata::TXelpa_Verifiche_Input;

namespace {

constexpr char kFirma[8] = {'X', 'E', 'L', 'P', 'A', 'X', 'L', 'M'};
// The limits of the timber package's tables the check works with.
constexpr int32_t kMaxCombinazioni = 300;
constexpr int32_t kMaxAzioni = 50;

// A reader that turns every fault of the data into one damage message with
// the file's name.
class TLettore {
public:
    TLettore(vantor::TFlusso& s, std::string danneggiato) : s_(s), danneggiato_(std::move(danneggiato)) {}
    [[noreturn]] void Danno() const { throw vantor::EFileDanneggiato(danneggiato_); }
    uint8_t Byte() { return s_.LeggiByte(); }
    bool Booleano()
    {
        const uint8_t b = s_.LeggiByte();
        if (b > 1)
            Danno();
        return b == 1;
    }
    int16_t Int16() { return s_.LeggiSmallInt(); }
    int32_t Int32() { return s_.LeggiInteger(); }
    float Single()
    {
        const float v = s_.LeggiSingle();
        if (!std::isfinite(v))
            Danno();
        return v;
    }
    double Double()
    {
        const double v = s_.LeggiDouble();
        if (!std::isfinite(v))
            Danno();
        return v;
    }
    std::string Testo() { return s_.LeggiStringaUtf16(); }
    // A count of elements of at least `byteMinimi` bytes each, not above
    // `massimo`: one the file cannot hold is damage, not a size to allocate.
    std::size_t Conteggio(std::size_t byteMinimi, int32_t massimo = INT32_MAX)
    {
        const int32_t n = s_.LeggiInteger();
        if (n < 0 || n > massimo || static_cast<int64_t>(n) * static_cast<int64_t>(byteMinimi) > s_.Rimanenti())
            Danno();
        return static_cast<std::size_t>(n);
    }
    vantor::TFlusso& Flusso() { return s_; }

private:
    vantor::TFlusso& s_;
    std::string danneggiato_;
};

void ScriviProfilo(vantor::TFlusso& s, const checkdata::TProfiloLegno& p)
{
    for (float v : {p.fmk, p.ft0k, p.ft90k, p.fc0k, p.fc90k, p.fvk, p.E0mean, p.E005, p.E90mean, p.Gmean, p.rhok,
                    p.rhomean})
        s.ScriviSingle(v);
}

void LeggiProfilo(TLettore& l, checkdata::TProfiloLegno& p)
{
    for (float* v : {&p.fmk, &p.ft0k, &p.ft90k, &p.fc0k, &p.fc90k, &p.fvk, &p.E0mean, &p.E005, &p.E90mean, &p.Gmean,
                     &p.rhok, &p.rhomean})
        *v = l.Single();
}

void ScriviMateriale(vantor::TFlusso& s, const checkdata::TMaterialeLegnoVerifica& m)
{
    s.ScriviByte(m.Codice);
    s.ScriviStringaUtf16(m.Nome);
    s.ScriviBoolean(m.Flag);
    s.ScriviBoolean(m.Lamellare);
    s.ScriviSingle(m.GammaM);
    ScriviProfilo(s, m.Profilo);
}

void LeggiMateriale(TLettore& l, checkdata::TMaterialeLegnoVerifica& m)
{
    m.Codice = l.Byte();
    m.Nome = l.Testo();
    m.Flag = l.Booleano();
    m.Lamellare = l.Booleano();
    m.GammaM = l.Single();
    LeggiProfilo(l, m.Profilo);
}

void ScriviBordo(vantor::TFlusso& s, const checkdata::TBordo& b)
{
    s.ScriviInteger(static_cast<int32_t>(b.Nodi.size()));
    for (const auto& p : b.Nodi) {
        s.ScriviDouble(p.x);
        s.ScriviDouble(p.y);
    }
    s.ScriviInteger(static_cast<int32_t>(b.Lati.size()));
    for (const auto& l : b.Lati) {
        s.ScriviInteger(l.Connettivita[0]);
        s.ScriviInteger(l.Connettivita[1]);
        for (uint8_t v : l.Vincoli)
            s.ScriviByte(v);
    }
}

void LeggiBordo(TLettore& l, checkdata::TBordo& b)
{
    b.Nodi.assign(l.Conteggio(16), {});
    for (auto& p : b.Nodi) {
        p.x = l.Double();
        p.y = l.Double();
    }
    b.Lati.assign(l.Conteggio(14), {});
    for (auto& lato : b.Lati) {
        for (auto& c : lato.Connettivita) {
            c = l.Int32();
            // A side joins two points of its own border.
            if (c < 0 || static_cast<std::size_t>(c) >= b.Nodi.size())
                l.Danno();
        }
        for (auto& v : lato.Vincoli)
            v = l.Byte();
    }
}

// The mesh's values per node (internal forces or displacements): for each
// node its combinations, each with its id, caption, duration and values.
template <class TValoriNodi>
void ScriviValoriNodi(vantor::TFlusso& s, const TValoriNodi& nodi)
{
    s.ScriviInteger(static_cast<int32_t>(nodi.size()));
    for (const auto& nodo : nodi) {
        s.ScriviInteger(static_cast<int32_t>(nodo.size()));
        for (const auto& c : nodo) {
            s.ScriviInteger(c.id);
            s.ScriviStringaUtf16(c.descrizione);
            s.ScriviByte(c.durata);
            for (double v : c.SG)
                s.ScriviDouble(v);
        }
    }
}

// `minimo`: the fewest bytes one combination takes in the file.
template <class TValoriNodi>
void LeggiValoriNodi(TLettore& l, TValoriNodi& nodi, std::size_t minimo)
{
    nodi.assign(l.Conteggio(4), {});
    for (auto& nodo : nodi) {
        nodo.assign(l.Conteggio(minimo), {});
        for (auto& c : nodo) {
            c.id = l.Int32();
            c.descrizione = l.Testo();
            c.durata = l.Byte();
            for (auto& v : c.SG)
                v = l.Double();
        }
    }
}

void Scrivi(vantor::TFlusso& s, const TXelpa_Verifiche_Input& in)
{
    s.ScriviBytes(kFirma, sizeof kFirma);
    s.ScriviInteger(kVersioneFileXelpa);
    ScriviMateriale(s, in.mat);
    s.ScriviByte(in.ClasseServ);
    s.ScriviByte(in.Normativa);
    s.ScriviStringaUtf16(in.NomeElem);
    s.ScriviSingle(in.STA_BXY);
    s.ScriviByte(in.STA_CalcBeta);
    for (int32_t v : in.lim)
        s.ScriviInteger(v);
    s.ScriviByte(in.destUso);
    for (bool b : in.consideraResistenza)
        s.ScriviBoolean(b);
    for (bool b : in.consideraDeformabilita)
        s.ScriviBoolean(b);

    s.ScriviInteger(static_cast<int32_t>(in.AzBase.size()));
    for (const auto& a : in.AzBase) {
        s.ScriviBoolean(a.Attiva);
        s.ScriviStringaUtf16(a.Nome);
        s.ScriviByte(a.Durata);
        s.ScriviSmallInt(a.Numero);
        s.ScriviBoolean(a.Sismica);
        s.ScriviBoolean(a.SismicaTipo4);
        for (float v : {a.FattoreCarico, a.Psi0, a.Psi1, a.Psi2})
            s.ScriviSingle(v);
    }
    s.ScriviInteger(static_cast<int32_t>(in.comb.size()));
    for (const auto& c : in.comb) {
        s.ScriviBoolean(c.Attiva);
        s.ScriviByte(c.Tipo);
        s.ScriviSmallInt(c.Numero);
        for (float v : c.Coeff)
            s.ScriviSingle(v);
        s.ScriviByte(c.Durata);
        s.ScriviStringaUtf16(c.Nome);
    }

    s.ScriviInteger(static_cast<int32_t>(in.Laminato.size()));
    for (const auto& l : in.Laminato) {
        s.ScriviSingle(l.spessore);
        s.ScriviSingle(l.orditura);
        ScriviMateriale(s, l.materiale);
        for (float v : l.resistenze)
            s.ScriviSingle(v);
    }
    s.ScriviSingle(in.bx);
    s.ScriviSingle(in.by);

    ScriviBordo(s, in.Geometria.ContornoEsterno);
    s.ScriviInteger(static_cast<int32_t>(in.Geometria.Fori.size()));
    for (const auto& f : in.Geometria.Fori)
        ScriviBordo(s, f);

    const auto& m = in.Mesh;
    s.ScriviInteger(static_cast<int32_t>(m.Nodi.size()));
    for (const auto& n : m.Nodi) {
        s.ScriviInteger(n.id);
        s.ScriviDouble(n.x);
        s.ScriviDouble(n.y);
    }
    s.ScriviInteger(static_cast<int32_t>(m.Connettivita.size()));
    for (const auto& e : m.Connettivita) {
        s.ScriviInteger(static_cast<int32_t>(e.size()));
        for (int32_t k : e)
            s.ScriviInteger(k);
    }
    ScriviValoriNodi(s, m.SollecitazioniNodi);
    ScriviValoriNodi(s, m.SpostamentiNodi);

    s.ScriviBoolean(in.kModImposto);
    s.ScriviSingle(in.kMod);
    s.ScriviBoolean(in.gammaConImposto);
    s.ScriviSingle(in.gammaCon);
}

void Leggi(TLettore& l, TXelpa_Verifiche_Input& in)
{
    LeggiMateriale(l, in.mat);
    in.ClasseServ = l.Byte();
    in.Normativa = l.Byte();
    in.NomeElem = l.Testo();
    in.STA_BXY = l.Single();
    in.STA_CalcBeta = l.Byte();
    for (auto& v : in.lim)
        v = l.Int32();
    in.destUso = l.Byte();
    for (auto& b : in.consideraResistenza)
        b = l.Booleano();
    for (auto& b : in.consideraDeformabilita)
        b = l.Booleano();
    if (in.ClasseServ < 1 || in.ClasseServ > 3 || in.Normativa > NX_DM2018 || in.destUso > 2)
        l.Danno();

    in.AzBase.assign(l.Conteggio(26, kMaxAzioni), {});
    for (auto& a : in.AzBase) {
        a.Attiva = l.Booleano();
        a.Nome = l.Testo();
        a.Durata = l.Byte();
        a.Numero = l.Int16();
        a.Sismica = l.Booleano();
        a.SismicaTipo4 = l.Booleano();
        for (float* v : {&a.FattoreCarico, &a.Psi0, &a.Psi1, &a.Psi2})
            *v = l.Single();
    }
    in.comb.assign(l.Conteggio(209, kMaxCombinazioni), {});
    for (auto& c : in.comb) {
        c.Attiva = l.Booleano();
        c.Tipo = l.Byte();
        c.Numero = l.Int16();
        for (auto& v : c.Coeff)
            v = l.Single();
        c.Durata = l.Byte();
        c.Nome = l.Testo();
    }

    in.Laminato.assign(l.Conteggio(99), {});
    for (auto& lam : in.Laminato) {
        lam.spessore = l.Single();
        lam.orditura = l.Single();
        LeggiMateriale(l, lam.materiale);
        for (auto& v : lam.resistenze)
            v = l.Single();
    }
    in.bx = l.Single();
    in.by = l.Single();

    LeggiBordo(l, in.Geometria.ContornoEsterno);
    in.Geometria.Fori.assign(l.Conteggio(8), {});
    for (auto& f : in.Geometria.Fori)
        LeggiBordo(l, f);

    auto& m = in.Mesh;
    m.Nodi.assign(l.Conteggio(20), {});
    for (auto& n : m.Nodi) {
        n.id = l.Int32();
        n.x = l.Double();
        n.y = l.Double();
    }
    m.Connettivita.assign(l.Conteggio(4), {});
    for (auto& e : m.Connettivita) {
        e.assign(l.Conteggio(4), 0);
        for (auto& k : e) {
            k = l.Int32();
            // An element's corners are nodes of the mesh.
            if (k < 0 || static_cast<std::size_t>(k) >= m.Nodi.size())
                l.Danno();
        }
    }
    LeggiValoriNodi(l, m.SollecitazioniNodi, 73);
    LeggiValoriNodi(l, m.SpostamentiNodi, 33);

    in.kModImposto = l.Booleano();
    in.kMod = l.Single();
    in.gammaConImposto = l.Booleano();
    in.gammaCon = l.Single();
}

} // namespace

std::vector<uint8_t> DatiFileXelpa(const TXelpa_Verifiche_Input& in)
{
    vantor::TFlussoMemoria s;
    Scrivi(s, in);
    return std::move(s.Dati());
}

void SalvaFileXelpa(const fs::path& file, const TXelpa_Verifiche_Input& in)
{
    vantor::TFlussoMemoria s;
    Scrivi(s, in);
    try {
        s.SalvaSuFile(file);
    } catch (const vantor::EErroreIO&) {
        throw;
    } catch (const std::exception& e) {
        throw vantor::EErroreIO("Impossibile salvare il file \"" + file.string() + "\": " + e.what());
    }
}

TXelpa_Verifiche_Input LeggiFileXelpa(const fs::path& file)
{
    std::error_code ec;
    if (!fs::is_regular_file(file, ec))
        throw vantor::EErroreIO("Il file \"" + file.string() + "\" non esiste o non si può leggere");
    vantor::TFlussoMemoria s;
    s.CaricaDaFile(file);
    const std::string nome = file.filename().string();
    char firma[sizeof kFirma] = {};
    if (s.Dimensione() < static_cast<int64_t>(sizeof kFirma + 4))
        throw vantor::EFileDanneggiato("Il file \"" + nome + "\" non è un file di Xelpa");
    s.LeggiBytes(firma, sizeof firma);
    if (std::memcmp(firma, kFirma, sizeof kFirma) != 0)
        throw vantor::EFileDanneggiato("Il file \"" + nome + "\" non è un file di Xelpa");
    const int32_t versione = s.LeggiInteger();
    if (versione > kVersioneFileXelpa)
        throw vantor::EVersioneFile("Il file \"" + nome +
                                    "\" è stato scritto da una versione più recente del programma");
    const std::string danneggiato = "Il file \"" + nome + "\" è danneggiato: i dati del pannello non sono letti";
    if (versione < 1)
        throw vantor::EFileDanneggiato(danneggiato);
    TLettore l(s, danneggiato);
    TXelpa_Verifiche_Input in;
    try {
        Leggi(l, in);
    } catch (const vantor::EFileDanneggiato&) {
        throw vantor::EFileDanneggiato(danneggiato);
    }
    if (!s.Fine())
        l.Danno();
    return in;
}

} // namespace xelpa
