// The plinth sheets: the caps on one and on two piles and the socket drawn
// from a ".Plinti" record, their bar-schedule rows and per-diameter totals
// (the bill) against riferimenti/plinti.py, the sheet's frame (layers,
// titles, failed and unknown plinths), the plinth phase of the drawing
// window, and every sheet through the DXF check and within an A1 sheet at
// the plinth sheets' 1:25.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "checkdata/records/UPreferenzeVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/UCampiDisegnoPlinto.h"
#include "checks/foundations/URecordPlinto.h"
#include "checks/foundations/UVerificaFondazioni.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/UFasePlinti.h"
#include "drawings/fondazioni/UDisegnoPlinti.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"
#include "support/ControlloDxf.h"

using namespace drawings;
using namespace drawings::fondazioni;
namespace fs = std::filesystem;

namespace plinti {

const fs::path kScript = fs::path(MOVRA_SOURCE_DIR) / "tests/drawings/riferimenti/plinti.py";

// The reference values: "case.key v1 v2 ..." a line.
const std::map<std::string, std::vector<double>>& Riferimento()
{
    static const auto v = [] {
        std::map<std::string, std::vector<double>> m;
        FILE* f = popen((std::string(controllo_dxf::kPython) + " '" + kScript.string() + "' valori").c_str(), "r");
        if (!f) return m;
        char riga[512];
        while (fgets(riga, sizeof riga, f)) {
            std::istringstream in(riga);
            std::string k;
            in >> k;
            for (double x; in >> x;) m[k].push_back(x);
        }
        pclose(f);
        return m;
    }();
    return v;
}
double Rif(const std::string& k, std::size_t i = 0)
{
    const auto& m = Riferimento();
    const auto it = m.find(k);
    if (it == m.end() || i >= it->second.size()) {
        ADD_FAILURE() << "valore di riferimento mancante: " << k;
        return NAN;
    }
    return it->second[i];
}

// A ".Plinti" record with its head and the base-envelope results.
struct TRecord {
    std::vector<uint8_t> b = std::vector<uint8_t>(checkdata::plinto::Dimensione, 0);
    static constexpr std::size_t Ris = 223; // base-envelope results
    template <class T>
    void Metti(std::size_t off, T v) { std::memcpy(b.data() + off, &v, sizeof v); }
    void I(std::size_t off, int32_t v) { Metti(Ris + off, v); }
    void F(std::size_t off, float v) { Metti(Ris + off, v); }
};

// The cap on one pile of the reference (see plinti.py).
TRecord UnPalo(bool socket)
{
    TRecord r;
    r.b[checkdata::plinto::Esito] = 1;
    r.Metti<int32_t>(2, 12); // fixed line
    r.I(56319, 1);           // type
    r.I(56323, 20);          // margin
    r.F(56327, 30);          // pile radius
    r.I(56351, 80);          // depth
    r.F(56403, 5);           // cover
    r.F(131515, 40);
    r.F(131519, 40);
    r.I(131651, 12);  // hoops
    r.I(131712, 16);  // vertical stirrups: diameter, count
    r.I(131716, 3);
    r.I(131744, 2);   // horizontal stirrup levels
    if (socket) {
        r.I(131555, 1);
        r.I(131559, 1);   // wall type
        r.I(131563, 4);   // vertical bars per wall, X and Y
        r.I(131567, 4);
        r.I(131571, 20);
        r.I(131575, 3);   // stirrups of the top zone
        r.I(131579, 50);  // largest spacing
        r.I(131583, 60);
        r.I(131587, 60);
        r.I(131591, 60);
        r.I(56359, 10);   // wall
        r.F(56407, 3);    // socket cover
        r.I(131688, 12);
        r.I(131692, 12);
        r.I(131495, 8);   // stirrup diameter
    }
    return r;
}

TRecord DuePali()
{
    TRecord r;
    r.b[checkdata::plinto::Esito] = 1;
    r.Metti<int32_t>(2, 7);
    r.I(56319, 2);
    r.I(56323, 25);
    r.F(56327, 25);
    r.I(56331, 75);
    r.I(56351, 90);
    r.F(56403, 5);
    r.F(131515, 50);
    r.F(131519, 50);
    r.F(131647, 25);  // wished stirrup pitch
    r.I(131651, 10);
    r.I(131455, 2);   // top bars
    r.I(131459, 16);
    r.I(131463, 3);   // further bottom bars
    r.I(131467, 2);   // bent-up bars
    r.I(131471, 16);
    return r;
}

// The direct footings of the reference (see plinti.py): the bars of both
// directions, the hoops, the pad.
TRecord Diretto(int tipo, int Bx, int By, int Hc, int Ht, int A, float pil)
{
    TRecord r;
    r.b[checkdata::plinto::Esito] = 1;
    r.Metti<int32_t>(2, 4);
    r.I(56319, tipo);
    r.I(56323, A);
    r.F(56327, static_cast<float>(A));
    r.I(56331, Bx);
    r.I(56335, By);
    r.I(56351, Hc);
    r.I(56347, Ht);
    r.F(56403, 5);
    r.F(131515, pil);
    r.F(131519, pil);
    r.F(131647, 20); // hoops: spacing, diameter
    r.I(131651, 10);
    return r;
}
TRecord Piramidale()
{
    TRecord r = Diretto(11, 200, 180, 60, 30, 40, 40);
    r.I(56339, 220); // pad
    r.I(56343, 200);
    r.I(56355, 10);
    r.Metti<float>(35, 20); // column's eccentricity along x
    r.I(131455, 2);  // x: upper, diameter, further lower, bent-up, diameter
    r.I(131459, 14);
    r.I(131463, 6);
    r.I(131467, 2);
    r.I(131471, 14);
    r.I(131475, 2);  // y
    r.I(131479, 12);
    r.I(131483, 5);
    return r;
}
TRecord Massiccio()
{
    TRecord r = Diretto(12, 300, 300, 80, 0, 0, 30);
    r.I(131459, 14);
    r.I(131463, 12);
    r.I(131467, 2);
    r.I(131471, 12);
    r.I(131479, 14);
    r.I(131483, 12);
    return r;
}

// The square caps of the reference (see plinti.py), the piles where the
// check places them: the central one first, then the corners at 75 each way.
TRecord Quadrato(bool centrale)
{
    namespace D = checks::ris_plinto::disegno;
    TRecord r;
    r.b[checkdata::plinto::Esito] = 1;
    r.Metti<int32_t>(2, 9);
    r.I(56319, centrale ? 6 : 5);
    r.I(56323, 25);
    r.F(56327, 25);
    r.I(56331, 106);
    r.I(56351, centrale ? 80 : 50);
    r.F(56403, 5);
    r.F(131515, centrale ? 30.0f : 40.0f);
    r.F(131519, centrale ? 30.0f : 40.0f);
    r.I(131651, 12);
    r.I(131455, 2);   // top diagonal bars, diameter, further bottom ones
    r.I(131459, 16);
    r.I(131463, 3);
    r.I(131467, 2);   // shaped shear bars
    r.I(131471, 16);
    r.b[TRecord::Ris + D::NumTipoSagomati] = 3;
    if (centrale) {
        r.b[TRecord::Ris + D::PresenzaRete] = 1;
        r.I(D::DiamRete, 8);
        r.F(D::Maglia, 20);
    } else {
        r.I(D::NFerriNonCalc, 2);
    }
    std::vector<std::array<float, 2>> p;
    if (centrale) p.push_back({0, 0});
    for (const auto& q : {std::array<float, 2>{-75, 75}, {75, 75}, {75, -75}, {-75, -75}}) p.push_back(q);
    r.b[TRecord::Ris + D::NumPali] = static_cast<uint8_t>(p.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        r.F(D::Pali + 8 * k, p[k][0]);
        r.F(D::Pali + 8 * k + 4, p[k][1]);
    }
    return r;
}

// The triangular caps of the reference, the piles where the check places
// them (the central one first, then the top one, then the lower right and
// left ones).
TRecord Triangolo(bool centrale)
{
    namespace D = checks::ris_plinto::disegno;
    TRecord r;
    r.b[checkdata::plinto::Esito] = 1;
    r.Metti<int32_t>(2, 3);
    r.I(56319, centrale ? 4 : 3);
    r.I(56323, 20);
    r.F(56327, 20);
    r.I(56331, 104);
    r.I(56351, 70);
    r.F(56403, 5);
    r.F(131515, 40);
    r.F(131519, 40);
    r.I(131651, 12);
    r.I(131455, 2);
    r.I(131459, 14);
    r.I(131463, 2);
    r.I(131467, 2);
    r.I(131471, 14);
    if (centrale) {
        r.I(D::NFerriNonCalc, 3);
        r.b[TRecord::Ris + D::PresenzaRete] = 1;
        r.I(D::DiamRete, 8);
        r.F(D::Maglia, 20);
    }
    std::vector<std::array<float, 2>> p;
    if (centrale) p.push_back({0, 0});
    for (const auto& q : {std::array<float, 2>{0, 104}, {90, -52}, {-90, -52}}) p.push_back(q);
    r.b[TRecord::Ris + D::NumPali] = static_cast<uint8_t>(p.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        r.F(D::Pali + 8 * k, p[k][0]);
        r.F(D::Pali + 8 * k + 4, p[k][1]);
    }
    return r;
}

// The pentagonal cap on five piles and the hexagonal one on six and a
// central pile of the reference, the piles where the check places them.
TRecord Poligono(bool sei)
{
    namespace D = checks::ris_plinto::disegno;
    TRecord r;
    r.b[checkdata::plinto::Esito] = 1;
    r.Metti<int32_t>(2, 5);
    r.I(56319, sei ? 10 : 7);
    r.I(56323, 20);
    r.F(56327, 20);
    r.I(56331, 150);
    r.I(56351, 70);
    r.F(56403, 5);
    r.F(131515, 40);
    r.F(131519, 40);
    r.I(131651, 12);
    r.I(131455, 2);
    r.I(131459, 14);
    r.I(131463, 2);
    r.I(131467, 2);
    r.I(131471, 14);
    std::vector<std::array<float, 2>> p;
    if (sei) {
        r.b[TRecord::Ris + D::PresenzaRete] = 1;
        r.I(D::DiamRete, 8);
        r.F(D::Maglia, 20);
        p = {{0, 0}, {-75, 130}, {75, 130}, {150, 0}, {75, -130}, {-75, -130}, {-150, 0}};
    } else {
        p = {{0, 150}, {143, 46}, {88, -121}, {-88, -121}, {-143, 46}};
    }
    r.b[TRecord::Ris + D::NumPali] = static_cast<uint8_t>(p.size());
    for (std::size_t k = 0; k < p.size(); ++k) {
        r.F(D::Pali + 8 * k, p[k][0]);
        r.F(D::Pali + 8 * k + 4, p[k][1]);
    }
    return r;
}

const TMaterialiPlinto kMateriali{300, 4500};

struct TFoglio {
    TContestoDisegno ctx;
    vantor::TDXFReaderD dxf;
    TLunghezzeFerriPlinto lunghezze{};
    std::string errore;
    explicit TFoglio(const TRecord& r, int numero = 1, const TMaterialiPlinto& m = kMateriali)
    {
        TDestinazioneControlloDxf dest(ctx, TControlloDxf(dxf));
        TModExpDxfReader w;
        w.ApriFile(dest);
        DisegnaPlintoCaricato(w, r.b, numero, m, lunghezze);
        w.ChiudiFile();
    }
    const auto& E() const { return dxf.Disegno().entita; }
    bool HaTesto(const std::string& t) const
    {
        for (const auto& e : E())
            if (e.tipo == vantor::DxfTipo::Testo && e.testo == t) return true;
        return false;
    }
    int Conta(vantor::DxfTipo tipo, const std::string& layer) const
    {
        int n = 0;
        for (const auto& e : E()) n += e.tipo == tipo && e.layer == layer;
        return n;
    }
    // The schedule rows of a table as drawn: (mark, diameter, count, length).
    struct TRiga {
        std::string pos;
        int diam, n, L;
    };
    std::vector<TRiga> Righe(const std::string& titolo) const
    {
        std::vector<std::string> t;
        for (const auto& e : E())
            if (e.tipo == vantor::DxfTipo::Testo && e.layer == "PLINTO_LEGENDA") t.push_back(e.testo);
        std::vector<TRiga> r;
        auto it = std::find(t.begin(), t.end(), titolo);
        if (it == t.end()) return r;
        it = std::find(it, t.end(), "Peso Totale(Kg)");
        for (++it; it != t.end() && t.end() - it >= 6 && (it->rfind("Pos ", 0) == 0 || it->rfind("POS ", 0) == 0);
             it += 6)
            r.push_back({*it, std::stoi(it[1]), std::stoi(it[3]), std::stoi(it[2])});
        return r;
    }
};

// Σ n × L of every schedule table of the sheet, per diameter.
std::map<int, double> SommaRighe(const TFoglio& f)
{
    std::map<int, double> s;
    for (const char* t : {"DISTINTA FERRI PLINTO", "DISTINTA FERRI BICCHIERE"})
        for (const auto& r : f.Righe(t)) s[r.diam] += double(r.n) * r.L;
    return s;
}

void ControllaRighe(const TFoglio& f, const std::string& titolo, const std::string& chiave, std::size_t n)
{
    const auto righe = f.Righe(titolo);
    ASSERT_EQ(righe.size(), n) << titolo;
    for (std::size_t j = 0; j < n; ++j) {
        const std::string k = chiave + "." + std::to_string(j);
        EXPECT_EQ(righe[j].diam, Rif(k, 0)) << k << " " << righe[j].pos;
        EXPECT_EQ(righe[j].n, Rif(k, 1)) << k << " " << righe[j].pos;
        EXPECT_EQ(righe[j].L, Rif(k, 2)) << k << " " << righe[j].pos;
    }
}

// The bill: Σ rows of the sheet = the returned lengths = the reference.
void ControllaDistinta(const TFoglio& f, const std::string& caso)
{
    const auto s = SommaRighe(f);
    for (int d = 1; d <= 40; ++d) {
        const double atteso = Riferimento().count(caso + ".distinta." + std::to_string(d))
                                  ? Rif(caso + ".distinta." + std::to_string(d))
                                  : 0.0;
        EXPECT_DOUBLE_EQ(f.lunghezze[static_cast<std::size_t>(d)], atteso) << caso << " diametro " << d;
        EXPECT_DOUBLE_EQ(s.count(d) ? s.at(d) : 0.0, atteso) << caso << " righe del foglio, diametro " << d;
    }
}

const vantor::DxfEntita* Primo(const TFoglio& f, vantor::DxfTipo tipo, const std::string& layer)
{
    for (const auto& e : f.E())
        if (e.tipo == tipo && e.layer == layer) return &e;
    return nullptr;
}

// The drawing's extents (the DXF check's dump of them) fit an A1 sheet at
// the plinth sheets' scale, lying or standing (plinti.py a1_cm).
void ControllaA1(const fs::path& json, const std::string& nome)
{
    std::ifstream in(json);
    std::stringstream t;
    t << in.rdbuf();
    const std::string s = t.str();
    const auto k = s.find("\"estensione\"");
    ASSERT_NE(k, std::string::npos) << nome << ": " << json;
    std::istringstream v(s.substr(s.find('[', k) + 1));
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    char sep = 0;
    v >> x0 >> sep >> y0 >> sep >> x1 >> sep >> y1;
    ASSERT_TRUE(v) << nome << ": " << json;
    const double w = x1 - x0, h = y1 - y0;
    const bool steso = w <= Rif("a1.cm", 0) && h <= Rif("a1.cm", 1);
    const bool ritto = w <= Rif("a1.cm", 2) && h <= Rif("a1.cm", 3);
    EXPECT_TRUE(steso || ritto) << nome << ": " << w << " x " << h << " cm, oltre un A1 a 1:25";
}

// Every bar's mark of a sheet ("4Ø12 L=341", "Pos A"; the schedule's rows
// apart) at least 2.5 mm high on paper at 1:25 (plinti.py marca.cm).
void ControllaMarche(const std::vector<vantor::DxfEntita>& entita, const std::string& nome)
{
    for (const auto& e : entita) {
        if (e.tipo != vantor::DxfTipo::Testo || e.layer == "PLINTO_LEGENDA") continue;
        const bool marca = e.testo.find("\xC3\x98") != std::string::npos || e.testo.rfind("Pos ", 0) == 0 ||
                           e.testo.rfind("POS ", 0) == 0;
        if (marca) { EXPECT_GE(e.altezza, Rif("marca.cm") - 1e-6) << nome << ": " << e.testo; }
    }
}

void ControllaDxf(const TFoglio& f, const std::string& nome, const std::string& casoAtteso)
{
    ControllaMarche(f.E(), nome);
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "plinti";
    fs::create_directories(dir);
    const fs::path dxf = dir / (nome + ".dxf");
    auto copia = f.dxf;
    ASSERT_TRUE(copia.WriteDXF(dxf.string(), false, 4, 2000)) << copia.UltimoErrore();
    fs::path atteso;
    if (!casoAtteso.empty()) {
        atteso = dir / (nome + "_atteso.json");
        std::string log;
        ASSERT_TRUE(controllo_dxf::EseguiRiferimento(kScript, "dxf " + casoAtteso, atteso, log)) << log;
    }
    const auto e = controllo_dxf::Controlla(dxf, atteso);
    if (e.saltato) { GTEST_SKIP() << e.log; }
    EXPECT_TRUE(e.ok) << e.log;
    ControllaA1(e.json, nome);
    // No position mark under a leader line (plinti.py strati -).
    int c = 0;
    const std::string log = controllo_dxf::Esegui(std::string(controllo_dxf::kPython) + " " +
                                                      controllo_dxf::Virgolette(kScript) + " strati - " +
                                                      controllo_dxf::Virgolette(dxf),
                                                  c);
    EXPECT_EQ(c, 0) << log;
}

// The mark of the column's starters clear of every outline of the plinth
// (plinti.py bordi).
void ControllaBordi(const TFoglio& f, const std::string& nome)
{
    if (!controllo_dxf::StrumentoMancante().empty()) GTEST_SKIP() << controllo_dxf::StrumentoMancante();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "plinti";
    fs::create_directories(dir);
    const fs::path dxf = dir / (nome + "_bordi.dxf");
    auto copia = f.dxf;
    ASSERT_TRUE(copia.WriteDXF(dxf.string(), false, 4, 2000)) << copia.UltimoErrore();
    int c = 0;
    const std::string log = controllo_dxf::Esegui(std::string(controllo_dxf::kPython) + " " +
                                                      controllo_dxf::Virgolette(kScript) + " bordi " +
                                                      controllo_dxf::Virgolette(dxf),
                                                  c);
    EXPECT_EQ(c, 0) << log;
}

// The bottom mesh read back from the written sheet by ezdxf (plinti.py
// strati): the lower bars in both sections and in the schedule, and the
// cut bars, with their axes where the check takes the depths; the hoops
// the case lists (a direct footing's ring levels, each drawn once, a
// two-pile cap's stirrups A and F).
void ControllaStrati(const TFoglio& f, const std::string& nome, const std::string& caso)
{
    if (!controllo_dxf::StrumentoMancante().empty()) GTEST_SKIP() << controllo_dxf::StrumentoMancante();
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "plinti";
    fs::create_directories(dir);
    const fs::path dxf = dir / (nome + "_strati.dxf");
    auto copia = f.dxf;
    ASSERT_TRUE(copia.WriteDXF(dxf.string(), false, 4, 2000)) << copia.UltimoErrore();
    int c = 0;
    const std::string log = controllo_dxf::Esegui(std::string(controllo_dxf::kPython) + " " +
                                                      controllo_dxf::Virgolette(kScript) + " strati " + caso + " " +
                                                      controllo_dxf::Virgolette(dxf),
                                                  c);
    EXPECT_EQ(c, 0) << log;
    // The file written here passes the DXF check as every sheet does.
    const auto e = controllo_dxf::Controlla(dxf);
    if (!e.saltato) EXPECT_TRUE(e.ok) << e.log;
}

// Every entity on "QUOTE" or a "PLINTO_" layer, every declared layer one of them.
void ControllaLivelli(const TFoglio& f)
{
    auto nostro = [](const std::string& l) { return l == "QUOTE" || l.rfind("PLINTO_", 0) == 0; };
    for (const auto& e : f.E()) EXPECT_TRUE(nostro(e.layer)) << e.layer;
    int dichiarati = 0;
    for (const auto& l : f.dxf.Disegno().layer)
        if (l.nome != "0") {
            EXPECT_TRUE(nostro(l.nome)) << l.nome;
            ++dichiarati;
        }
    EXPECT_EQ(dichiarati, 14);
}

TEST(FoglioPlinti, UnPalo)
{
    const TFoglio f(UnPalo(false));
    const double s = Rif("unpalo.lato");
    const auto* contorno = Primo(f, vantor::DxfTipo::Polilinea, "PLINTO_BORDI");
    ASSERT_NE(contorno, nullptr);
    ASSERT_EQ(contorno->punti.size(), 4u);
    EXPECT_DOUBLE_EQ(contorno->punti[2].X, s);
    EXPECT_DOUBLE_EQ(contorno->punti[2].Y, s);
    const auto* palo = Primo(f, vantor::DxfTipo::Cerchio, "PLINTO_PALO");
    ASSERT_NE(palo, nullptr);
    EXPECT_DOUBLE_EQ(palo->raggio, Rif("unpalo.palo_r"));
    EXPECT_DOUBLE_EQ(palo->punti[0].X, Rif("unpalo.palo_x"));
    EXPECT_DOUBLE_EQ(palo->punti[0].Y, Rif("unpalo.palo_y"));
    EXPECT_TRUE(f.HaTesto("PLINTO 12 AD UN PALO"));
    EXPECT_TRUE(f.HaTesto("SEZIONE X-X"));
    EXPECT_TRUE(f.HaTesto("SEZIONE Y-Y"));
    EXPECT_TRUE(f.HaTesto("B450C"));
    // Three vertical stirrups each way in plan; two levels of horizontal
    // stirrups in each section.
    EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_FERRI"), 6);
    EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_FERRI_CERCH"), 4);
    EXPECT_FALSE(f.HaTesto("DISTINTA FERRI BICCHIERE"));
    ControllaRighe(f, "DISTINTA FERRI PLINTO", "unpalo.righe", 3);
    ControllaDistinta(f, "unpalo");
    ControllaLivelli(f);
    ControllaDxf(f, "un_palo", "unpalo");
    ControllaStrati(f, "un_palo", "unpalo");
}

TEST(FoglioPlinti, DuePali)
{
    const TFoglio f(DuePali());
    const auto* contorno = Primo(f, vantor::DxfTipo::Polilinea, "PLINTO_BORDI");
    ASSERT_NE(contorno, nullptr);
    EXPECT_DOUBLE_EQ(contorno->punti[2].X, Rif("duepali.lunghezza"));
    EXPECT_DOUBLE_EQ(contorno->punti[2].Y, Rif("duepali.larghezza"));
    EXPECT_EQ(f.Conta(vantor::DxfTipo::Cerchio, "PLINTO_PALO"), 2);
    EXPECT_TRUE(f.HaTesto("PLINTO 7 A DUE PALI"));
    EXPECT_TRUE(f.HaTesto("SEZIONE PLINTO"));
    // The stirrups A in plan (no extra hoop line: R - c = 20).
    EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_FERRI_CERCH"), Rif("duepali.nA"));
    // The bottom bars' shape carries its count, diameter and length.
    EXPECT_TRUE(f.HaTesto("5\xC3\x98" "16 L=" + std::to_string(int(Rif("duepali.righe.5", 2)))));
    // The cap is too short for 40 diameters past the piles' axes: the
    // longitudinal bars run in plan inside the end stirrups A, never on the
    // cover line across them.
    int lungo = 0;
    for (const auto& e : f.E())
        if (e.tipo == vantor::DxfTipo::Linea && e.layer == "PLINTO_FERRI" && e.punti.size() == 2 &&
            std::fabs(e.punti[0].Y - e.punti[1].Y) < 1e-3) {
            ++lungo;
            EXPECT_NEAR(std::min(e.punti[0].X, e.punti[1].X), Rif("duepali.ferri_pianta", 0), 1e-3);
            EXPECT_NEAR(std::max(e.punti[0].X, e.punti[1].X), Rif("duepali.ferri_pianta", 1), 1e-3);
        }
    EXPECT_EQ(lungo, 5);
    ControllaRighe(f, "DISTINTA FERRI PLINTO", "duepali.righe", 6);
    ControllaDistinta(f, "duepali");
    ControllaLivelli(f);
    ControllaDxf(f, "due_pali", "duepali");
    // The stirrups A closed round the section inside the cover (their
    // shape, their plan lines at their spacing), the suspension stirrups F
    // round the tie's bars where the check lays them, on the thicker of
    // the two, drawn out at their one length (plinti.py duepali).
    ControllaStrati(f, "due_pali", "duepali");
}

// The starters of a column standing on the plinth, on every plinth type:
// one row per diameter and shape (the groups that share them counted
// together), billed on top of the plinth's own bars, one cross-section per
// bar in plan, and the sheet still passes the DXF check. 4 corner bars
// phi 20 (anchorage 80 in a plinth whose mesh leaves 50: a foot of 30) and
// 2 x 4 face bars phi 16 (64 with a foot of 14) and 4 across the other faces
// phi 16, laps 120 and 96 (max(60 phi, l0), C25/30, B450C). The starters
// stand where the column's bars stand: the column's cover 3 with its phi 8
// stirrup, the phi 20 axes 3 + 0.8 + 1.0 = 4.8 inside its faces whatever
// the plinth's own cover. The plan's mark "Riprese pilastro" stands above
// the plan's top left corner: 40 under the column's corner it ran across
// the plinth's outline.
TEST(FoglioPlinti, RipreseDelPilastro)
{
    TMaterialiPlinto m = kMateriali;
    m.Riprese = {{0, 4, 20, 50, 30, 120, 4.8f}, {1, 8, 16, 50, 14, 96, 4.6f}, {2, 4, 16, 50, 14, 96, 4.6f}};
    const std::pair<const char*, TRecord> casi[] = {
        {"un palo", UnPalo(false)},     {"due pali", DuePali()},       {"piramidale", Piramidale()},
        {"massiccio", Massiccio()},     {"quadrato", Quadrato(false)}, {"triangolo", Triangolo(true)},
        {"pentagono", Poligono(false)}, {"esagono", Poligono(true)},
    };
    for (const auto& [nome, r] : casi) {
        SCOPED_TRACE(nome);
        const TFoglio senza(r), con(r, 1, m);
        const auto righe = con.Righe("DISTINTA FERRI PLINTO");
        std::vector<TFoglio::TRiga> riprese;
        for (const auto& q : righe)
            if (q.pos.find(" : Riprese pilastro") != std::string::npos) riprese.push_back(q);
        ASSERT_EQ(riprese.size(), 2u);
        EXPECT_EQ(riprese[0].pos, "Pos R1 : Riprese pilastro");
        EXPECT_EQ(riprese[0].diam, 20);
        EXPECT_EQ(riprese[0].n, 4);
        EXPECT_EQ(riprese[0].L, 200);
        EXPECT_EQ(riprese[1].diam, 16);
        EXPECT_EQ(riprese[1].n, 12);
        EXPECT_EQ(riprese[1].L, 160);
        EXPECT_EQ(righe.size(), senza.Righe("DISTINTA FERRI PLINTO").size() + 2);
        for (int d = 1; d <= 40; ++d) {
            const double piu = d == 20 ? 4 * 200 : d == 16 ? 12 * 160 : 0;
            EXPECT_DOUBLE_EQ(con.lunghezze[static_cast<std::size_t>(d)],
                             senza.lunghezze[static_cast<std::size_t>(d)] + piu)
                << "diametro " << d;
        }
        EXPECT_EQ(con.Conta(vantor::DxfTipo::Cerchio, "PLINTO_FERRI"),
                  senza.Conta(vantor::DxfTipo::Cerchio, "PLINTO_FERRI") + 16);
        // The phi 20 starters' circles the sheet without them lacks: the
        // four corners, 2 x 4.8 inside the column's two sides.
        std::vector<std::array<double, 3>> prima;
        for (const auto& e : senza.E())
            if (e.tipo == vantor::DxfTipo::Cerchio && !e.punti.empty())
                prima.push_back({e.punti[0].X, e.punti[0].Y, e.raggio});
        double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
        int angoli = 0;
        for (const auto& e : con.E()) {
            if (e.tipo != vantor::DxfTipo::Cerchio || e.layer != "PLINTO_FERRI" || e.punti.empty() ||
                std::fabs(e.raggio - 1.0) > 1e-4)
                continue;
            const double x = e.punti[0].X, y = e.punti[0].Y;
            if (std::any_of(prima.begin(), prima.end(), [&](const auto& q) {
                    return std::fabs(q[0] - x) < 1e-3 && std::fabs(q[1] - y) < 1e-3 && std::fabs(q[2] - e.raggio) < 1e-4;
                }))
                continue;
            ++angoli;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        ASSERT_EQ(angoli, 4);
        const auto d = LeggiDatiDisegnoPlinto(r.b, 1, kMateriali);
        const std::array<double, 2> lati = {std::min(x1 - x0, y1 - y0), std::max(x1 - x0, y1 - y0)},
                                    attesi = {std::min(d.DimPilX, d.DimPilY) - 9.6, std::max(d.DimPilX, d.DimPilY) - 9.6};
        EXPECT_NEAR(lati[0], attesi[0], 1e-3) << "copriferro del pilastro, non del plinto (" << d.Cop << ")";
        EXPECT_NEAR(lati[1], attesi[1], 1e-3);
        EXPECT_TRUE(con.HaTesto("Riprese pilastro"));
        ControllaDxf(con, std::string("riprese_") + nome, "");
        // Its mark above the plan's top left corner, never across the
        // plinth's outline.
        ControllaBordi(con, std::string("riprese_") + nome);
    }
}

TEST(FoglioPlinti, Bicchiere)
{
    const TFoglio f(UnPalo(true));
    for (const char* t : {"SEZIONE BICCHIERE X-X", "SEZIONE BICCHIERE Y-Y", "PIANTA BICCHIERE",
                          "DISTINTA FERRI BICCHIERE", "Quota arm. risp. ad O\xC2\xB4"})
        EXPECT_TRUE(f.HaTesto(t)) << t;
    // The level table: the levels from the plinth's top, rounded.
    for (double l : Riferimento().at("bicchiere.livelli"))
        EXPECT_TRUE(f.HaTesto(std::to_string(std::llrint(l)))) << l;
    ControllaRighe(f, "DISTINTA FERRI PLINTO", "bicchiere.righe", 3);
    ControllaRighe(f, "DISTINTA FERRI BICCHIERE", "bicchiere.righe_bicchiere", 3);
    ControllaDistinta(f, "bicchiere");
    ControllaLivelli(f);
    ControllaDxf(f, "bicchiere", "");
}

// The socket's bars at the record's socket cover, 4 cm over the body's 5
// (the check's "Copriferro Bicchiere Plinti"): the vertical bars and the
// stirrups shorter, the levels lower than at 3 cm, by hand.
TEST(FoglioPlinti, BicchiereAlSuoCopriferro)
{
    TRecord r = UnPalo(true);
    r.F(56407, 4);
    const TFoglio f(r);
    for (double l : Riferimento().at("bicchiere_cop4.livelli"))
        EXPECT_TRUE(f.HaTesto(std::to_string(std::llrint(l)))) << l;
    ControllaRighe(f, "DISTINTA FERRI BICCHIERE", "bicchiere_cop4.righe_bicchiere", 3);
    ControllaDistinta(f, "bicchiere_cop4");
    ControllaLivelli(f);
    ControllaDxf(f, "bicchiere_cop4", "");
}

TEST(FoglioPlinti, LivelliStaffeBicchiere)
{
    struct Caso {
        int tipo, ecc, n, nb, s;
    };
    // As CASI_LIVELLI of the reference, in its order.
    const Caso casi[] = {{1, 0, 3, 0, 50}, {1, 1, 3, 0, 50}, {2, 0, 2, 2, 50}, {1, 0, 2, 0, 20}, {2, 0, 2, 2, 12}};
    for (std::size_t j = 0; j < std::size(casi); ++j) {
        const auto& c = casi[j];
        const auto p = QuoteStaffeBicchiere(c.ecc, 60, 3, c.n, c.nb, 10, c.tipo, c.s, 8, 60, 12);
        const auto& atteso = Riferimento().at("livelli." + std::to_string(j));
        ASSERT_EQ(2 * p.size(), atteso.size()) << j;
        for (std::size_t k = 0; k < p.size(); ++k) {
            EXPECT_NEAR(p[k].X, atteso[2 * k], 1e-4) << j << " " << k;
            EXPECT_NEAR(p[k].Y, atteso[2 * k + 1], 1e-4) << j << " " << k;
        }
    }
}

// A cap on two piles with a socket: its socket block and table, and the
// bill the sum of both tables.
TEST(FoglioPlinti, DuePaliConBicchiere)
{
    TRecord r = DuePali();
    const TRecord b = UnPalo(true);
    for (std::size_t off : {131555u, 131559u, 131563u, 131567u, 131571u, 131575u, 131579u, 131583u, 131587u, 131591u,
                            56359u, 56407u, 131688u, 131692u, 131495u})
        std::memcpy(r.b.data() + TRecord::Ris + off, b.b.data() + TRecord::Ris + off, 4);
    const TFoglio f(r);
    for (const char* t : {"SEZIONE BICCHIERE X-X", "SEZIONE BICCHIERE Y-Y", "PIANTA BICCHIERE", "DISTINTA FERRI BICCHIERE"})
        EXPECT_TRUE(f.HaTesto(t)) << t;
    ControllaRighe(f, "DISTINTA FERRI PLINTO", "duepali_bicchiere.righe", 6);
    ControllaRighe(f, "DISTINTA FERRI BICCHIERE", "duepali_bicchiere.righe_bicchiere", 3);
    ControllaDistinta(f, "duepali_bicchiere");
    ControllaLivelli(f);
    ControllaDxf(f, "due_pali_bicchiere", "");
    ControllaStrati(f, "due_pali_bicchiere", "duepali_bicchiere");
}

// The bounding box of an entity's points.
std::array<double, 4> Riquadro(const vantor::DxfEntita& e)
{
    std::array<double, 4> b = {1e30, 1e30, -1e30, -1e30};
    for (const auto& p : e.punti) {
        b[0] = std::min(b[0], double(p.X));
        b[1] = std::min(b[1], double(p.Y));
        b[2] = std::max(b[2], double(p.X));
        b[3] = std::max(b[3], double(p.Y));
    }
    return b;
}
bool HaRiquadro(const TFoglio& f, const std::string& layer, const std::array<double, 4>& atteso)
{
    for (const auto& e : f.E())
        if (e.layer == layer && e.tipo == vantor::DxfTipo::Polilinea) {
            const auto b = Riquadro(e);
            bool ok = true;
            for (int k = 0; k < 4; ++k) ok = ok && std::fabs(b[static_cast<std::size_t>(k)] - atteso[static_cast<std::size_t>(k)]) < 1e-3;
            if (ok) return true;
        }
    return false;
}

TEST(FoglioPlinti, Piramidale)
{
    const TFoglio f(Piramidale());
    for (const char* t : {"PLINTO 4 PIRAMIDALE", "SEZIONE X-X", "SEZIONE Y-Y", "ARMATURA TESA (INF.)",
                          "ARMATURA CERCHIANTE", "ARMATURA COMPRESSA (SUP.)", "DISTINTA FERRI"})
        EXPECT_TRUE(f.HaTesto(t)) << t;
    // The column 20 off the centre in both plans (side by side), the pad
    // under section X-X.
    const auto& col = Riferimento().at("piramidale.colonna");
    ASSERT_EQ(col.size(), 4u);
    for (std::size_t k = 0; k < 4; k += 2) {
        int colonne = 0;
        for (const auto& e : f.E())
            if (e.layer == "PLINTO_BORDI" && e.tipo == vantor::DxfTipo::Polilinea && e.punti.size() == 4) {
                const auto b = Riquadro(e);
                colonne += std::fabs(b[0] - col[k]) < 1e-3 && std::fabs(b[2] - col[k + 1]) < 1e-3;
            }
        EXPECT_EQ(colonne, 1) << "pianta " << k / 2;
    }
    const auto& m = Riferimento().at("piramidale.magrone");
    EXPECT_TRUE(HaRiquadro(f, "PLINTO_BORDI", {m[0], m[1], m[2], m[3]}));
    ControllaRighe(f, "DISTINTA FERRI PLINTO", "piramidale.righe", 6);
    ControllaDistinta(f, "piramidale");
    ControllaLivelli(f);
    ControllaDxf(f, "piramidale", "");
    ControllaStrati(f, "piramidale", "piramidale");
}

TEST(FoglioPlinti, Massiccio)
{
    const TFoglio f(Massiccio());
    EXPECT_TRUE(f.HaTesto("PLINTO 4 MASSICCIO"));
    EXPECT_FALSE(f.HaTesto("Pos B"));
    ControllaRighe(f, "DISTINTA FERRI PLINTO", "massiccio.righe", 4);
    ControllaDistinta(f, "massiccio");
    ControllaLivelli(f);
    ControllaDxf(f, "massiccio", "");
    ControllaStrati(f, "massiccio", "massiccio");
    // A pyramidal record without its frustum is the same block; a frustum
    // up to no top face is a message naming the record.
    TRecord r = Massiccio();
    r.I(56319, 11);
    const TFoglio g(r);
    EXPECT_TRUE(g.HaTesto("PLINTO 4 MASSICCIO"));
    EXPECT_EQ(g.lunghezze, f.lunghezze);
    r.I(56347, 30);
    try {
        const TFoglio h(r, 3);
        ADD_FAILURE() << "nessun errore";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("Plinto n. 3"), std::string::npos) << e.what();
    }
}

// The block with a socket: the socket block and its table on the sheet,
// the bill both tables.
TEST(FoglioPlinti, MassiccioConBicchiere)
{
    TRecord r = Massiccio();
    r.I(131467, 0);
    const TRecord b = UnPalo(true);
    for (std::size_t off : {131555u, 131559u, 131563u, 131567u, 131571u, 131575u, 131579u, 131583u, 131587u, 131591u,
                            56359u, 56407u, 131688u, 131692u, 131495u})
        std::memcpy(r.b.data() + TRecord::Ris + off, b.b.data() + TRecord::Ris + off, 4);
    const TFoglio f(r);
    for (const char* t : {"SEZIONE BICCHIERE X-X", "PIANTA BICCHIERE", "DISTINTA FERRI BICCHIERE"})
        EXPECT_TRUE(f.HaTesto(t)) << t;
    ControllaRighe(f, "DISTINTA FERRI PLINTO", "massiccio_bicchiere.righe", 3);
    ControllaRighe(f, "DISTINTA FERRI BICCHIERE", "massiccio_bicchiere.righe_bicchiere", 3);
    ControllaDistinta(f, "massiccio_bicchiere");
    ControllaLivelli(f);
    ControllaDxf(f, "massiccio_bicchiere", "");
}

// The pile circles of a sheet against the reference's centres, in order.
void ControllaPali(const TFoglio& f, const std::string& caso, int centrali, int coloreCentrale = 5)
{
    const auto& c = Riferimento().at(caso + ".pali");
    std::vector<const vantor::DxfEntita*> pali;
    for (const auto& e : f.E())
        if (e.tipo == vantor::DxfTipo::Cerchio && e.layer == "PLINTO_PALO") pali.push_back(&e);
    ASSERT_EQ(2 * pali.size(), c.size()) << caso;
    int colore5 = 0;
    for (std::size_t k = 0; k < pali.size(); ++k) {
        EXPECT_NEAR(pali[k]->punti[0].X, c[2 * k], 1e-3) << caso << " palo " << k;
        EXPECT_NEAR(pali[k]->punti[0].Y, c[2 * k + 1], 1e-3) << caso << " palo " << k;
        EXPECT_DOUBLE_EQ(pali[k]->raggio, Rif(caso + ".palo_r"));
        colore5 += pali[k]->colore == coloreCentrale;
    }
    EXPECT_EQ(colore5, centrali) << caso;
}

// The square caps: four (five) piles, the bars of both diagonals, the
// pile-tie bands, the ties, the hoops or the mesh; rows and bill by hand.
TEST(FoglioPlinti, Quadrato)
{
    struct Caso {
        bool centrale;
        const char *caso, *titolo;
        std::size_t righe;
    };
    for (const Caso c : {Caso{false, "quadrato", "PLINTO 9 QUADRATO A QUATTRO PALI", 9},
                         Caso{true, "quadrato_centrale", "PLINTO 9 QUADRATO A QUATTRO PALI + UNO CENTRALE", 6}}) {
        SCOPED_TRACE(c.caso);
        const std::string k = c.caso;
        const TFoglio f(Quadrato(c.centrale));
        const auto* contorno = Primo(f, vantor::DxfTipo::Polilinea, "PLINTO_BORDI");
        ASSERT_NE(contorno, nullptr);
        EXPECT_NEAR(contorno->punti[2].X, Rif(k + ".lato"), 1e-3);
        EXPECT_NEAR(contorno->punti[2].Y, Rif(k + ".lato"), 1e-3);
        EXPECT_TRUE(f.HaTesto(c.titolo));
        EXPECT_TRUE(f.HaTesto("POS C - POS D - POS E"));
        ControllaPali(f, k, c.centrale ? 1 : 0);
        // Both diagonals' bars, four ties a step, four pile-tie bands, the
        // hoop bars' twelve lines or the mesh's bars both ways.
        EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_FERRI"), 2 * Rif(k + ".ndiag"));
        EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_FERRI_TAGLIO"), 4 * Rif(k + ".nI"));
        EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_FERRI_SUPP"), 4 * Rif(k + ".nF"));
        EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_FERRI_CERCH"), c.centrale ? 0 : 12);
        EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_RETE_ELETTRO"), c.centrale ? 2 * Rif(k + ".nm") : 0);
        EXPECT_EQ(f.HaTesto("RETE ELETTROSALDATA"), c.centrale);
        ControllaRighe(f, "DISTINTA FERRI PLINTO", k + ".righe", c.righe);
        ControllaDistinta(f, k);
        ControllaLivelli(f);
        ControllaDxf(f, k, k);
    }
}

// The triangular caps: the cut triangle, three (four) piles, the bars
// along the three sides, the hoop bars or the mesh, the central pile's
// connecting bars; rows and bill by hand.
TEST(FoglioPlinti, Triangolo)
{
    struct Caso {
        bool centrale;
        const char *caso, *titolo;
        std::size_t righe;
    };
    for (const Caso c : {Caso{false, "triangolo", "PLINTO 3 TRIANGOLARE SU TRE PALI", 12},
                         Caso{true, "triangolo_centrale", "PLINTO 3 TRIANGOLARE SU QUATTRO PALI", 6}}) {
        SCOPED_TRACE(c.caso);
        const std::string k = c.caso;
        const TFoglio f(Triangolo(c.centrale));
        const auto* contorno = Primo(f, vantor::DxfTipo::Polilinea, "PLINTO_BORDI");
        ASSERT_NE(contorno, nullptr);
        const auto& hx = Riferimento().at(k + ".hx");
        ASSERT_EQ(2 * contorno->punti.size(), hx.size());
        for (std::size_t j = 0; j < contorno->punti.size(); ++j) {
            EXPECT_NEAR(contorno->punti[j].X, hx[2 * j], 1e-3) << j;
            EXPECT_NEAR(contorno->punti[j].Y, hx[2 * j + 1], 1e-3) << j;
        }
        EXPECT_TRUE(f.HaTesto(c.titolo));
        ControllaPali(f, k, c.centrale ? 1 : 0, 90);
        EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_FERRI"), 3 * Rif(k + ".nb"));
        EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_FERRI_SUPP"), c.centrale ? 9 : 0);
        EXPECT_EQ(f.HaTesto("RETE ELETTROSALDATA"), c.centrale);
        ControllaRighe(f, "DISTINTA FERRI PLINTO", k + ".righe", c.righe);
        ControllaDistinta(f, k);
        ControllaLivelli(f);
        ControllaDxf(f, k, k);
    }
}

// The polygon caps: the regular outline, the piles at 72 or 60 degree
// steps from the record, the bands across the cap; rows and bill by hand.
TEST(FoglioPlinti, Poligoni)
{
    struct Caso {
        bool sei;
        const char *caso, *titolo;
        std::size_t righe;
    };
    for (const Caso c : {Caso{false, "pentagono", "PLINTO 5 A CINQUE PALI", 4},
                         Caso{true, "esagono_centrale", "PLINTO 5 A SEI PALI + UNO CENTRALE", 5}}) {
        SCOPED_TRACE(c.caso);
        const std::string k = c.caso;
        const TFoglio f(Poligono(c.sei));
        const auto* contorno = Primo(f, vantor::DxfTipo::Polilinea, "PLINTO_BORDI");
        ASSERT_NE(contorno, nullptr);
        const auto& pv = Riferimento().at(k + ".pv");
        ASSERT_EQ(2 * contorno->punti.size(), pv.size());
        for (std::size_t j = 0; j < contorno->punti.size(); ++j) {
            EXPECT_NEAR(contorno->punti[j].X, pv[2 * j], 1e-3) << j;
            EXPECT_NEAR(contorno->punti[j].Y, pv[2 * j + 1], 1e-3) << j;
        }
        EXPECT_TRUE(f.HaTesto(c.titolo));
        ControllaPali(f, k, 0);
        EXPECT_EQ(f.Conta(vantor::DxfTipo::Linea, "PLINTO_FERRI"), Rif(k + ".bande"));
        EXPECT_EQ(f.HaTesto("RETE ELETTROSALDATA"), c.sei);
        ControllaRighe(f, "DISTINTA FERRI PLINTO", k + ".righe", c.righe);
        ControllaDistinta(f, k);
        ControllaLivelli(f);
        ControllaDxf(f, k, k);
    }
}

// The square cap as the check run writes it: the piles the check placed
// (turned by the plan rotation and back), the sheet drawn; a record without
// them (written before) is a message, not piles of the sheet's own.
TEST(FoglioPlinti, QuadratoDalRecordDellaVerifica)
{
    auto& pref = checkdata::PreferenzeVerifiche().Plinti;
    const auto prima = pref;
    pref.b[8] = 25;
    pref.b[9] = 12;
    for (int ang : {0, 90}) {
        SCOPED_TRACE(ang);
        checks::TCalcoloPlintoRun run;
        auto& g = run.Dati.geometria;
        g.tipo = 5;
        g.ang = ang;
        g.R = 25;
        g.Rp = 25;
        g.Ra = 106;
        g.Hc = 50;
        run.Dati.cop = 5;
        run.Dati.pilastroX = run.Dati.pilastroY = 40;
        checks::GeometriaImprontaPlinto(g, run.Ris.geometria);
        run.Ris.pali.eseguita = true;
        auto& a = run.Ris.armaturaCapo;
        a.eseguita = true;
        a.nBarre = 5;
        a.nCompressi = 2;
        a.fi = 16;
        a.nSagomati = 2;
        TRecord r;
        r.b[checkdata::plinto::Esito] = 1;
        r.Metti<int32_t>(2, 9);
        r.b[checkdata::plinto::Blocchi[0]] = 1;
        checks::ScriviRisultatiPlintoSuPali(r.b.data() + checkdata::plinto::Blocchi[0], run);
        const TFoglio f(r);
        EXPECT_TRUE(f.HaTesto("PLINTO 9 QUADRATO A QUATTRO PALI"));
        ControllaPali(f, "quadrato", 0);
        // Without the piles' positions: a message naming the record.
        r.b[TRecord::Ris + checks::ris_plinto::disegno::NumPali] = 0;
        try {
            const TFoglio senza(r, 4);
            ADD_FAILURE() << "nessun errore";
        } catch (const vantor::EMovra& e) {
            EXPECT_NE(std::string(e.what()).find("Plinto n. 4"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("posizioni dei pali"), std::string::npos) << e.what();
        }
    }
    pref = prima;
}

TEST(FoglioPlinti, RigaDistintaEFrame)
{
    TLunghezzeFerriPlinto l{};
    TModExpDxfReader w; // never opened: only the totals
    TFoglioPlinto f(w, l);
    TOArrayDatiLegenda righe;
    f.AggiungiRigaLegenda(righe, "Pos X", 12, 250, 4);
    ASSERT_EQ(righe.size(), 1u);
    EXPECT_EQ(righe[0].peso, "0.89");
    EXPECT_DOUBLE_EQ(std::stod(righe[0].peso), Rif("riga.peso"));
    EXPECT_DOUBLE_EQ(std::stod(righe[0].PesoTot), Rif("riga.pesotot"));
    EXPECT_EQ(righe[0].Ltotale, "250");
    EXPECT_FLOAT_EQ(l[12], 1000);
    // Every weight with its two decimals, round ones too: a Ø18 weighs
    // 1.998 kg/m, printed "2.00" as the Ø12's "0.89" (was "2");
    // one Ø10 of 811 cm weighs 5.0001 kg, "5.00" (was "5").
    struct Peso {
        float fi, L;
        int n;
        const char *chiave, *peso, *totale;
    };
    for (const Peso c : {Peso{18, 100, 1, "riga18", "2.00", "2.00"}, Peso{10, 811, 1, "riga10", "0.62", "5.00"},
                         Peso{20, 300, 3, "riga20", "2.47", "22.20"}}) {
        TOArrayDatiLegenda r;
        f.AggiungiRigaLegenda(r, "Pos Z", c.fi, c.L, c.n);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].peso, c.peso) << c.fi;
        EXPECT_EQ(r[0].PesoTot, c.totale) << c.fi;
        EXPECT_DOUBLE_EQ(std::stod(r[0].peso), Rif(std::string(c.chiave) + ".peso")) << c.fi;
        EXPECT_DOUBLE_EQ(std::stod(r[0].PesoTot), Rif(std::string(c.chiave) + ".pesotot")) << c.fi;
    }
    EXPECT_THROW(f.AggiungiRigaLegenda(righe, "Pos Y", 41, 100, 1), vantor::ERangeError);
    EXPECT_EQ(f.TitoloPlinto(0, "AD UN PALO"), "PLINTO AD UN PALO");
    struct Caso {
        int fyk, tipo;
    };
    for (const Caso c : {Caso{4500, 45}, Caso{3750, 38}, Caso{4400, -1}, Caso{2150, 22}})
        EXPECT_EQ(TipoAcciaioDaFyk(c.fyk), c.tipo) << c.fyk;
    // A pitch over a net length: 300 at 25 gives 14 bars at 300/13.
    struct CasoPasso {
        float lunghezza;
        int n;
    };
    for (const CasoPasso c : {CasoPasso{310, 14}, CasoPasso{320, 14}}) {
        float passo = 25;
        int n = 0;
        DistribuisciPassoFerriPlinto(passo, n, c.lunghezza, 5);
        EXPECT_EQ(n, c.n);
        EXPECT_NEAR(passo, (c.lunghezza - 10) / (n - 1), 1e-4);
    }
}

TEST(FoglioPlinti, EsitoTipoEScrittoreChiuso)
{
    // A writer never opened still gives the bill, the same as the sheet's.
    TLunghezzeFerriPlinto chiuso{};
    TModExpDxfReader w;
    DisegnaPlintoCaricato(w, DuePali().b, 1, kMateriali, chiuso);
    const TFoglio aperto(DuePali());
    EXPECT_EQ(chiuso, aperto.lunghezze);
    // A plinth that did not pass: drawn, marked, nothing billed.
    TRecord r = DuePali();
    r.b[checkdata::plinto::Esito] = 0;
    const TFoglio fallito(r);
    EXPECT_TRUE(fallito.HaTesto("PLINTO 7 A DUE PALI - VERIFICHE NON SUPERATE"));
    EXPECT_FALSE(fallito.Righe("DISTINTA FERRI PLINTO").empty());
    for (float x : fallito.lunghezze) EXPECT_EQ(x, 0.0f);
    // An unknown type names the record.
    r = DuePali();
    r.I(56319, 99);
    try {
        const TFoglio ignoto(r, 5);
        ADD_FAILURE() << "nessun errore";
    } catch (const vantor::EMovra& e) {
        EXPECT_NE(std::string(e.what()).find("Plinto n. 5"), std::string::npos) << e.what();
    }
}

// The record as the check run writes it for the same cap on two piles
// (geometry, column, cover, tie, bent-up bars, the hoops of the plinth
// preferences): the same sheet and bill as the reference.
TEST(FoglioPlinti, DuePaliDalRecordDellaVerifica)
{
    auto& pref = checkdata::PreferenzeVerifiche().Plinti;
    const auto prima = pref;
    pref.b[8] = 25; // hoop spacing, cm
    pref.b[9] = 10; // hoop diameter, mm
    checks::TCalcoloPlintoRun run;
    auto& g = run.Dati.geometria;
    g.tipo = 2;
    g.R = 25;
    g.Rp = 25;
    g.Ra = 75;
    g.Hc = 90;
    run.Dati.cop = 5;
    run.Dati.pilastroX = run.Dati.pilastroY = 50;
    run.Ris.pali.eseguita = true;
    auto& a = run.Ris.armaturaCapo;
    a.eseguita = true;
    a.nBarre = 5;
    a.nCompressi = 2;
    a.fi = 16;
    a.nSagomati = 2;
    TRecord r;
    r.b[checkdata::plinto::Esito] = 1;
    r.Metti<int32_t>(2, 7);
    r.b[checkdata::plinto::Blocchi[0]] = 1;
    checks::ScriviRisultatiPlintoSuPali(r.b.data() + checkdata::plinto::Blocchi[0], run);
    pref = prima;
    const TFoglio f(r);
    EXPECT_TRUE(f.HaTesto("PLINTO 7 A DUE PALI"));
    ControllaRighe(f, "DISTINTA FERRI PLINTO", "duepali.righe", 6);
    ControllaDistinta(f, "duepali");
    // Without the hoops' diameter in the preferences: a message, no sheet.
    TRecord senza = r;
    senza.I(131651, 0);
    EXPECT_THROW(TFoglio{senza}, vantor::EMovra);
}

TEST(FoglioPlinti, FaseDellaFinestra)
{
    RegistraFasePlinti();
    ASSERT_TRUE(RoutineFaseRegistrata(Fase_Plinti));
    const fs::path dir = fs::path(MOVRA_TEST_TMP) / "plinti_fase";
    fs::create_directories(dir);
    const fs::path base = dir / "lavoro";
    {
        std::ofstream o(base.string() + ".Plinti", std::ios::binary);
        for (const auto& r : {UnPalo(false), DuePali()})
            o.write(reinterpret_cast<const char*>(r.b.data()), static_cast<std::streamsize>(r.b.size()));
    }
    TContestoDisegno ctx;
    vantor::TDXFReaderD dxf;
    TGraficizzazioneEntita dis(ctx, TControlloDxf(dxf));
    TDispatcherDisegno disp;
    ASSERT_EQ(disp.DisegnaElemento(Fase_Plinti, 2, false, VisDisegni, base, dis), TEsitoDisegno::Disegnato)
        << disp.Messaggio();
    bool titolo = false;
    for (const auto& e : dxf.Disegno().entita) titolo = titolo || e.testo == "PLINTO 7 A DUE PALI";
    EXPECT_TRUE(titolo);
}

} // namespace plinti
