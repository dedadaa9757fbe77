// Timber and structural-steel materials of the member checks, from the
// model's material records.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "checkdata/records/UMaterialiVerifica.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor2/MappaImmagine.h"
#include "platform/vantor2/Materiali.h"

namespace checkdata {

namespace {

// Values in the order of `TProfiloLegno`: fm, ft0, ft90, fc0, fc90, fv (N/mm²),
// E0mean, E0.05, E90mean, Gmean (N/mm²), ρk, ρmean (kg/m³).
struct TRigaLegno {
    const char* Nome;
    std::array<float, 12> v;
};

// EN 338:2009, softwood.
constexpr TRigaLegno TabC[12] = {
    {"C14", {14, 8, 0.4f, 16, 2.0f, 3.0f, 7000, 4700, 230, 440, 290, 350}},
    {"C16", {16, 10, 0.4f, 17, 2.2f, 3.2f, 8000, 5400, 270, 500, 310, 370}},
    {"C18", {18, 11, 0.4f, 18, 2.2f, 3.4f, 9000, 6000, 300, 560, 320, 380}},
    {"C20", {20, 12, 0.4f, 19, 2.3f, 3.6f, 9500, 6400, 320, 590, 330, 390}},
    {"C22", {22, 13, 0.4f, 20, 2.4f, 3.8f, 10000, 6700, 330, 630, 340, 410}},
    {"C24", {24, 14, 0.4f, 21, 2.5f, 4.0f, 11000, 7400, 370, 690, 350, 420}},
    {"C27", {27, 16, 0.4f, 22, 2.6f, 4.0f, 11500, 7700, 380, 720, 370, 450}},
    {"C30", {30, 18, 0.4f, 23, 2.7f, 4.0f, 12000, 8000, 400, 750, 380, 460}},
    {"C35", {35, 21, 0.4f, 25, 2.8f, 4.0f, 13000, 8700, 430, 810, 400, 480}},
    {"C40", {40, 24, 0.4f, 26, 2.9f, 4.0f, 14000, 9400, 470, 880, 420, 500}},
    {"C45", {45, 27, 0.4f, 27, 3.1f, 4.0f, 15000, 10000, 500, 940, 440, 520}},
    {"C50", {50, 30, 0.4f, 29, 3.2f, 4.0f, 16000, 10700, 530, 1000, 460, 550}},
};
// EN 338:2009, hardwood.
constexpr TRigaLegno TabD[6] = {
    {"D30", {30, 18, 0.6f, 23, 8.0f, 4.0f, 11000, 9200, 730, 690, 530, 640}},
    {"D35", {35, 21, 0.6f, 25, 8.1f, 4.0f, 12000, 10100, 800, 750, 540, 650}},
    {"D40", {40, 24, 0.6f, 26, 8.3f, 4.0f, 13000, 10900, 860, 810, 550, 660}},
    {"D50", {50, 30, 0.6f, 29, 9.3f, 4.0f, 14000, 11800, 930, 880, 620, 750}},
    {"D60", {60, 36, 0.6f, 32, 10.5f, 4.5f, 17000, 14300, 1130, 1060, 700, 840}},
    {"D70", {70, 42, 0.6f, 34, 13.5f, 5.0f, 20000, 16800, 1330, 1250, 900, 1080}},
};
// EN 1194, homogeneous then combined glulam.
constexpr TRigaLegno TabGL1194[8] = {
    {"GL24h", {24, 16.5f, 0.4f, 24, 2.7f, 2.7f, 11600, 9400, 390, 720, 380, 0}},
    {"GL28h", {28, 19.5f, 0.45f, 26.5f, 3.0f, 3.2f, 12600, 10200, 420, 780, 410, 0}},
    {"GL32h", {32, 22.5f, 0.5f, 29, 3.3f, 3.8f, 13700, 11100, 460, 850, 430, 0}},
    {"GL36h", {36, 26, 0.6f, 31, 3.6f, 4.3f, 14700, 11900, 490, 910, 450, 0}},
    {"GL24c", {24, 14, 0.35f, 21, 2.4f, 2.2f, 11600, 9400, 320, 590, 350, 0}},
    {"GL28c", {28, 16.5f, 0.4f, 24, 2.7f, 2.7f, 12600, 10200, 390, 720, 380, 0}},
    {"GL32c", {32, 19.5f, 0.45f, 26.5f, 3.0f, 3.2f, 13700, 11100, 420, 780, 410, 0}},
    {"GL36c", {36, 22.5f, 0.5f, 29, 3.3f, 3.8f, 14700, 11900, 460, 850, 430, 0}},
};
// EN 14080:2013, combined (codes 45..51) then homogeneous (52..58) glulam.
constexpr TRigaLegno TabGL14080[14] = {
    {"GL20c", {20, 15, 0.5f, 18.5f, 2.5f, 3.5f, 10400, 8600, 300, 650, 355, 390}},
    {"GL22c", {22, 16, 0.5f, 20, 2.5f, 3.5f, 10400, 8600, 300, 650, 355, 390}},
    {"GL24c", {24, 17, 0.5f, 21.5f, 2.5f, 3.5f, 11000, 9100, 300, 650, 365, 400}},
    {"GL26c", {26, 19, 0.5f, 23.5f, 2.5f, 3.5f, 12000, 10000, 300, 650, 385, 420}},
    {"GL28c", {28, 19.5f, 0.5f, 24, 2.5f, 3.5f, 12500, 10400, 300, 650, 390, 420}},
    {"GL30c", {30, 19.5f, 0.5f, 24.5f, 2.5f, 3.5f, 13000, 10800, 300, 650, 390, 430}},
    {"GL32c", {32, 19.5f, 0.5f, 24.5f, 2.5f, 3.5f, 13500, 11200, 300, 650, 400, 440}},
    {"GL20h", {20, 16, 0.5f, 20, 2.5f, 3.5f, 8400, 7000, 300, 650, 340, 370}},
    {"GL22h", {22, 17.6f, 0.5f, 22, 2.5f, 3.5f, 10500, 8800, 300, 650, 370, 410}},
    {"GL24h", {24, 19.2f, 0.5f, 24, 2.5f, 3.5f, 11500, 9600, 300, 650, 385, 420}},
    {"GL26h", {26, 20.8f, 0.5f, 26, 2.5f, 3.5f, 12100, 10100, 300, 650, 405, 445}},
    {"GL28h", {28, 22.3f, 0.5f, 28, 2.5f, 3.5f, 12600, 10500, 300, 650, 425, 460}},
    {"GL30h", {30, 24, 0.5f, 30, 2.5f, 3.5f, 13600, 11300, 300, 650, 430, 480}},
    {"GL32h", {32, 25.6f, 0.5f, 32, 2.5f, 3.5f, 14200, 11800, 300, 650, 440, 490}},
};

const TRigaLegno* RigaLegno(int codice)
{
    if (codice >= 0 && codice < 12)
        return &TabC[codice];
    if (codice >= 12 && codice < 18)
        return &TabD[codice - 12];
    if (codice >= 36 && codice < 44)
        return &TabGL1194[codice - 36];
    if (codice >= 45 && codice < 59)
        return &TabGL14080[codice - 45];
    return nullptr;
}

TProfiloLegno Profilo(const std::array<float, 12>& v)
{
    TProfiloLegno p{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
    // EN 1194 gives no mean density: EN 14080 takes it as 1.1 ρk.
    if (p.rhomean <= 0)
        p.rhomean = 1.1f * p.rhok;
    return p;
}

bool Lamellare(int codice) { return codice >= 36 && codice != 44; }

// Upper case without blanks, dots and hyphens: "gl 24 h" -> "GL24H".
std::string Normalizza(const std::string& s)
{
    std::string r;
    for (unsigned char ch : s)
        if (!std::isspace(ch) && ch != '.' && ch != '-' && ch != '_')
            r.push_back(static_cast<char>(std::toupper(ch)));
    return r;
}

// "C24" -> 24 after prefix "C"; the digits must follow the prefix at once
// and may be followed only by `suffissi` letters.
bool NumeroDopo(const std::string& n, const std::string& prefisso, int& numero, std::string& resto)
{
    if (n.rfind(prefisso, 0) != 0)
        return false;
    std::size_t i = prefisso.size();
    const std::size_t inizio = i;
    while (i < n.size() && std::isdigit(static_cast<unsigned char>(n[i])) && i - inizio < 4)
        ++i;
    if (i == inizio)
        return false;
    numero = std::stoi(n.substr(inizio, i - inizio));
    resto = n.substr(i);
    return true;
}

bool Vicini(double a, double b) { return std::abs(a - b) <= 0.01 * std::abs(b); }

std::string Descrizione(int numero, const std::string& nome)
{
    return vantor::Format("n. %d", {numero}) + (nome.empty() ? std::string() : " (" + nome + ")");
}

} // namespace

// ---------------------------------------------------------------------------
// Timber.

TClasseMaterialeLegno ClasseLegnoDaMateriale(const vantor2::TMaterGenerico& m, const vantor2::TClassificazioneLegno& c)
{
    TClasseMaterialeLegno r;  // user-defined
    const std::string n = Normalizza(m.Nome);
    r.FlagTipo = n.find("GL") != std::string::npos || n.find("LAMELLAR") != std::string::npos;
    if (c.Tipo == 2)
        return r;
    int num = 0;
    std::string resto;
    TClasseMaterialeLegno t;
    if (NumeroDopo(n, "GL", num, resto) && (resto.rfind("H", 0) == 0 || resto.rfind("C", 0) == 0)) {
        const bool combinato = resto[0] == 'C';
        t.FlagTipo = true;
        if (resto.find("1194") != std::string::npos) {
            static constexpr int cl[4] = {24, 28, 32, 36};
            const auto* it = std::find(std::begin(cl), std::end(cl), num);
            if (it == std::end(cl))
                return r;
            t.Tipo = 3;
            t.Classe = 2 * static_cast<int>(it - std::begin(cl)) + (combinato ? 1 : 0);
        } else {
            if (resto.size() > 1 && resto.find("14080") == std::string::npos)
                return r;
            static constexpr int cl[7] = {20, 22, 24, 26, 28, 30, 32};
            const auto* it = std::find(std::begin(cl), std::end(cl), num);
            if (it == std::end(cl))
                return r;
            t.Tipo = 5;
            t.Classe = static_cast<int>(it - std::begin(cl)) + (combinato ? 7 : 0);
        }
    } else if (NumeroDopo(n, "C", num, resto) && resto.empty()) {
        for (int i = 0; i < 12; ++i)
            if (num == std::stoi(TabC[i].Nome + 1)) {
                t.Tipo = 0;
                t.Classe = i;
            }
    } else if (NumeroDopo(n, "D", num, resto) && resto.empty()) {
        for (int i = 0; i < 6; ++i)
            if (num == std::stoi(TabD[i].Nome + 1)) {
                t.Tipo = 1;
                t.Classe = i;
            }
    }
    if (t.Tipo == 4)
        return r;
    // A record whose values were changed from the class's is the user's own
    // material: the table must not overwrite what the engineer entered.
    const TRigaLegno* riga = RigaLegno(CodiceLegnoDaMateriale(t.Tipo, t.Classe, t.SottoClasse, t.FlagTipo));
    if (riga == nullptr || !Vicini(m.fk, 10.0 * riga->v[0]) || !Vicini(m.E, 10.0 * riga->v[6]))
        return r;
    return t;
}

bool ProfiloLegnoTabellato(int codice, TProfiloLegno& p, std::string& nome)
{
    const TRigaLegno* r = RigaLegno(codice);
    if (r == nullptr)
        return false;
    p = Profilo(r->v);
    nome = r->Nome;
    if (codice >= 36 && codice < 44)
        nome += " (EN 1194)";
    return true;
}

TMaterialeLegnoVerifica def_Wood(int codice, const std::string& nome, const TProfiloLegno& valori, bool flag)
{
    TMaterialeLegnoVerifica m;
    m.Codice = static_cast<uint8_t>(codice);
    m.Flag = flag;
    if (codice == 44) {
        m.Profilo = valori;
        m.Nome = nome;
        m.Lamellare = !flag;
    } else {
        std::string nomeClasse;
        if (!ProfiloLegnoTabellato(codice, m.Profilo, nomeClasse))
            throw vantor::EMovra(vantor::Format("Classe di legno con codice %d non disponibile nelle tabelle del programma",
                                                {codice}));
        m.Nome = nome.empty() ? nomeClasse : nome;
        m.Lamellare = Lamellare(codice);
    }
    // Italian code, partial factors of the material at the ultimate limit
    // states.
    m.GammaM = m.Lamellare ? 1.45f : 1.50f;
    return m;
}

TProfiloLegno ProfiloLegnoDaRecord(const vantor2::TMaterGenerico& m, int numero)
{
    const std::string chi = "Legno " + Descrizione(numero, m.Nome);
    if (!(m.fk > 0))
        throw vantor::EMovra(chi + ": resistenza a flessione fm,k non assegnata.");
    if (!(m.E > 0))
        throw vantor::EMovra(chi + ": modulo elastico E non assegnato.");
    if (!(m.PesoSpecifico > 0))
        throw vantor::EMovra(chi + ": peso specifico non assegnato.");
    TProfiloLegno p;
    p.fmk = m.fk / 10.0f;
    p.E0mean = m.E / 10.0f;
    // Unit weights are entered as the codes pair them with densities
    // (420 kg/m³ as 420 daN/m³), which also keeps ρk on the low side.
    p.rhomean = m.PesoSpecifico;
    p.rhok = p.rhomean / 1.2f;
    p.ft0k = 0.6f * p.fmk;
    p.fc0k = static_cast<float>(5.0 * std::pow(p.fmk, 0.45));
    p.ft90k = std::min(0.6f, 0.0015f * p.rhok);
    p.fc90k = 0.007f * p.rhok;
    p.fvk = m.fk2 > 0 ? m.fk2 / 10.0f : static_cast<float>(std::min(4.0, 0.2 * std::pow(p.fmk, 0.8)));
    p.E005 = 0.67f * p.E0mean;
    p.E90mean = p.E0mean / 30.0f;
    p.Gmean = m.G > 0 ? m.G / 10.0f : p.E0mean / 16.0f;
    return p;
}

void DefinisciLegnoUnione(const vantor2::TMaterGenerico& m, const vantor2::TClassificazioneLegno& c, int numero,
                          TMaterialeLegnoVerifica& out)
{
    const TClasseMaterialeLegno cl = ClasseLegnoDaMateriale(m, c);
    if (cl.Tipo == 4) {
        out = def_Wood(44, m.Nome, ProfiloLegnoDaRecord(m, numero), !cl.FlagTipo);
    } else {
        out = def_Wood(CodiceLegnoDaMateriale(cl.Tipo, cl.Classe, cl.SottoClasse, cl.FlagTipo), "", {}, false);
        out.Nome = m.Nome;
    }
    // The record's factor, when it gives one, is the engineer's choice.
    if (m.Gamma > 0)
        out.GammaM = static_cast<float>(FattoreSicurezzaAcciaio(m.Gamma));
}

quarnet::WdT_MatWood TMaterialeLegnoVerifica::Immagine() const
{
    quarnet::WdT_MatWood img;
    img.Set<uint8_t>(0, Codice);
    std::string n = Nome;
    vantor2::TScriviImmagine<184> w(img);
    w(1, vantor2::Stringa(n, 30));
    img.SetBoolean(32, Flag);
    img.SetBoolean(33, Lamellare);
    img.Set<float>(34, GammaM);
    img.Set<float>(86, GammaMFragile);
    const std::array<float, 12> v{Profilo.fmk,   Profilo.ft0k, Profilo.ft90k,   Profilo.fc0k,  Profilo.fc90k, Profilo.fvk,
                                  Profilo.E0mean, Profilo.E005, Profilo.E90mean, Profilo.Gmean, Profilo.rhok,  Profilo.rhomean};
    for (std::size_t i = 0; i < v.size(); ++i)
        img.Set<float>(38 + 4 * i, v[i]);
    return img;
}

TMaterialeLegnoVerifica TMaterialeLegnoVerifica::DaImmagine(const quarnet::WdT_MatWood& img)
{
    TMaterialeLegnoVerifica m;
    m.Codice = img.Get<uint8_t>(0);
    vantor2::TLeggiImmagine<184> r(img);
    r(1, vantor2::Stringa(m.Nome, 30));
    m.Flag = img.GetBoolean(32);
    m.Lamellare = img.GetBoolean(33);
    m.GammaM = img.Get<float>(34);
    m.GammaMFragile = img.Get<float>(86);
    std::array<float, 12> v{};
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = img.Get<float>(38 + 4 * i);
    m.Profilo = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
    return m;
}

std::string DescrTipoLegno(int tipo)
{
    switch (tipo) {
    case 0: return "UNI EN 338 - Massiccio di conifere";
    case 1: return "UNI EN 338 - Massiccio di latifoglie";
    case 2: return "UNI 11035 - Classificato a vista";
    case 3: return "UNI EN 1194 - Lamellare incollato";
    case 5: return "UNI EN 14080 - Lamellare incollato";
    default: return "Utente";
    }
}

std::string descrClasseLegno_SL(int tipo, int classe)
{
    if (tipo == 4)
        return "-";
    TProfiloLegno p;
    std::string nome;
    if (!ProfiloLegnoTabellato(CodiceLegnoDaMateriale(tipo, classe, 0, tipo == 3 || tipo == 5), p, nome))
        return "-";
    return nome;
}

// ---------------------------------------------------------------------------
// Structural steel.

bool GradoAcciaioCatalogo(const std::string& nome, TGradoAcciaio& g)
{
    struct TRiga {
        int Grado;
        TGradoAcciaio v;
    };
    // Hot-rolled non-alloy, normalised and thermomechanical steels.
    static constexpr TRiga righe[] = {{235, {235, 360, 215, 360}},
                                      {275, {275, 430, 255, 410}},
                                      {355, {355, 510, 335, 470}},
                                      {420, {420, 520, 390, 520}},
                                      {450, {440, 550, 420, 550}}};
    const std::string n = Normalizza(nome);
    int num = 0;
    std::string resto;
    if (!NumeroDopo(n, "S", num, resto))
        return false;
    if (!resto.empty() && !std::isalpha(static_cast<unsigned char>(resto[0])))
        return false;
    for (const auto& r : righe)
        if (r.Grado == num) {
            g = r.v;
            return true;
        }
    return false;
}

int GradoAcciaioCarpenteria(const vantor2::TMaterGenerico& m)
{
    TGradoAcciaio g;
    if (!GradoAcciaioCatalogo(m.Nome, g))
        return vantor2::GradoAcciaioCarpenteriaUtente;
    const bool valori = (Vicini(m.fk, 10.0 * g.fyk40) && Vicini(m.fk2, 10.0 * g.ftk40)) ||
                        (Vicini(m.fk, 10.0 * g.fyk80) && Vicini(m.fk2, 10.0 * g.ftk80));
    if (!valori)
        return vantor2::GradoAcciaioCarpenteriaUtente;
    static constexpr float fy40[] = {235, 275, 355, 420, 440};
    for (int i = 0; i < 5; ++i)
        if (g.fyk40 == fy40[i])
            return i;
    return vantor2::GradoAcciaioCarpenteriaUtente;
}

TECSteel Def_Steel(int grado, const std::string& nome, float E, float densita, float fu, float fy)
{
    TECSteel s;
    s.Grado = static_cast<uint8_t>(grado);
    s.Nome = nome;
    s.E = E;
    s.Densita = densita;
    s.fu = fu;
    s.fy = fy;
    s.GammaM0 = 1.05f;
    return s;
}

TECSteel Def_Steel_fy(const std::string& nome, float densita, float gamma, float fy, float fu, float E)
{
    TECSteel s;
    s.Grado = 0;
    s.Nome = nome;
    s.Densita = densita;
    s.GammaM0 = gamma;
    s.fy = fy;
    s.fu = fu;
    s.E = E;
    return s;
}

void DefinisciAcciaioDaMateriale(const vantor2::TMaterGenerico& m, int numero, TECSteel& out)
{
    const std::string chi = "Acciaio da carpenteria " + Descrizione(numero, m.Nome);
    if (!(m.fk > 0))
        throw vantor::EMovra(chi + ": tensione di snervamento fy non assegnata.");
    if (!(m.fk2 >= m.fk))
        throw vantor::EMovra(chi + ": la tensione di rottura fu non può essere minore di quella di snervamento fy.");
    const double gamma = FattoreSicurezzaAcciaio(m.Gamma);
    const double densita = m.PesoSpecifico > 0 ? m.PesoSpecifico : 7850.0;
    TGradoAcciaio g;
    const bool catalogo = GradoAcciaioCatalogo(m.Nome, g) &&
                          ((Vicini(m.fk, 10.0 * g.fyk40) && Vicini(m.fk2, 10.0 * g.ftk40)) ||
                           (Vicini(m.fk, 10.0 * g.fyk80) && Vicini(m.fk2, 10.0 * g.ftk80))) &&
                          (m.E <= 0 || Vicini(m.E, 2100000.0)) && (m.Gamma <= 0 || Vicini(m.Gamma, 1.05));
    if (catalogo) {
        out = Def_Steel(32, m.Nome, 210000.0f, 7850.0f, m.fk2 / 10.0f, m.fk / 10.0f);
        return;
    }
    if (!(m.E > 0))
        throw vantor::EMovra(chi + ": modulo elastico E non assegnato.");
    // Clamping a missing factor up to 1 would check the member with less
    // margin than the code's 1.05 without anyone having chosen it.
    if (!(m.Gamma > 0))
        throw vantor::EMovra(chi + ": coefficiente parziale di sicurezza non assegnato.");
    out = Def_Steel_fy(m.Nome, static_cast<float>(densita), static_cast<float>(gamma), m.fk / 10.0f, m.fk2 / 10.0f,
                       m.E / 10.0f);
}

} // namespace checkdata
