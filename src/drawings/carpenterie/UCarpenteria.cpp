#include "drawings/carpenterie/UCarpenteria.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <limits>
#include <map>
#include <numbers>
#include <regex>
#include <set>
#include <sstream>
#include <utility>

#include "checkdata/records/USolaiVerifiche.h"
#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/foundations/Plinti_CalcoloVerifiche.h"
#include "drawings/UElenchiGraficizzazione.h"
#include "drawings/fondazioni/UDisegnoPlinti.h"
#include "drawings/UGraficizzazioneEntita.h"
#include "platform/vantor/DxfLettura.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Libreriag.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"
#include "platform/vantor/Matematica.h"
#include "platform/vantor/Ucombinapoligoni.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::carpenterie {

using checkdata::TGestDatLayer;

namespace {

constexpr double kPi = std::numbers::pi;

double Riduci360(double a)
{
    a = std::fmod(a, 360.0);
    if (a < 0)
        a += 360.0;
    if (a >= 360.0)
        a -= 360.0;
    return a;
}

// Direction of P1->P2, degrees counter-clockwise in [0, 360).
double Direzione(double x1, double y1, double x2, double y2)
{
    if (x1 == x2 && y1 == y2)
        return 0;
    return Riduci360(std::atan2(y2 - y1, x2 - x1) * 180.0 / kPi);
}

bool DentroPoligono(const TVetPointS& p, double x, double y)
{
    bool dentro = false;
    const std::size_t n = p.size();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const double xi = p[i].X, yi = p[i].Y, xj = p[j].X, yj = p[j].Y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            dentro = !dentro;
    }
    return dentro;
}

// Distance of (x, y) from the outline's sides.
double DistanzaContorno(const TVetPointS& p, double x, double y)
{
    double d = std::numeric_limits<double>::max();
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % n];
        const double ex = b.X - a.X, ey = b.Y - a.Y, l2 = ex * ex + ey * ey;
        double t = l2 > 0 ? ((x - a.X) * ex + (y - a.Y) * ey) / l2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        d = std::min(d, std::hypot(a.X + t * ex - x, a.Y + t * ey - y));
    }
    return d;
}

// Strictly inside (farther than a tolerance from the sides).
bool Interno(const TVetPointS& p, double x, double y)
{
    return p.size() >= 3 && DentroPoligono(p, x, y) && DistanzaContorno(p, x, y) > 0.01;
}

struct TSegmento {
    double x1, y1, x2, y2;
};

// The parts of a segment outside every obstacle's interior; the first
// `chiusi` obstacles (the columns) hold their outline too, so that a face
// running along a column's side stops at the column like the others.
std::vector<TSegmento> Ritaglia(const TSegmento& s, const std::vector<const TVetPointS*>& ostacoli,
                                std::size_t chiusi)
{
    std::vector<double> t = {0.0, 1.0};
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    for (const TVetPointS* o : ostacoli) {
        const std::size_t n = o->size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto& a = (*o)[i];
            const auto& b = (*o)[(i + 1) % n];
            const double ex = b.X - a.X, ey = b.Y - a.Y;
            const double den = dx * ey - dy * ex;
            if (std::abs(den) < 1e-12)
                continue;
            const double wx = a.X - s.x1, wy = a.Y - s.y1;
            const double u = (wx * ey - wy * ex) / den;
            const double v = (wx * dy - wy * dx) / den;
            if (u > 0 && u < 1 && v >= -1e-9 && v <= 1 + 1e-9)
                t.push_back(u);
        }
    }
    std::sort(t.begin(), t.end());
    std::vector<TSegmento> r;
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        const double a = t[i], b = t[i + 1];
        if ((b - a) * std::hypot(dx, dy) < 0.01)
            continue;
        const double m = (a + b) / 2, xm = s.x1 + m * dx, ym = s.y1 + m * dy;
        bool dentro = false;
        for (std::size_t k = 0; k < ostacoli.size() && !dentro; ++k) {
            const TVetPointS& o = *ostacoli[k];
            dentro = k < chiusi ? o.size() >= 3 && (DentroPoligono(o, xm, ym) || DistanzaContorno(o, xm, ym) <= 0.01)
                                : Interno(o, xm, ym);
        }
        if (dentro)
            continue;
        TSegmento q{s.x1 + a * dx, s.y1 + a * dy, s.x1 + b * dx, s.y1 + b * dy};
        if (!r.empty() && std::abs(r.back().x2 - q.x1) < 1e-6 && std::abs(r.back().y2 - q.y1) < 1e-6) {
            r.back().x2 = q.x2;
            r.back().y2 = q.y2;
        } else {
            r.push_back(q);
        }
    }
    return r;
}

std::string Intero(double v) { return std::to_string(static_cast<long long>(std::lround(v))); }

// Halves to even, as the chains' running totals read.
std::string InteroPari(double v) { return std::to_string(static_cast<long long>(std::nearbyint(v))); }

const vantor2::TSezione* Sezione(const nubrel::TInputMovra& m, int t)
{
    if (t < 1 || t > m.EditorTipologie.numTipologie())
        return nullptr;
    return &m.EditorTipologie.Tipologia(t);
}

bool Ruotata(const vantor2::TSezione& s)
{
    const double a = s.Angolo;
    return !(a == 0 || a == 180);
}

// Width and height of the section's outline (its own axes).
void IngombroSezione(const vantor2::TSezione& s, double& b, double& h)
{
    b = h = 0;
    const auto v = vantor2::VerticiSezione(s);
    if (v.empty() || v[0].empty())
        return;
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    for (const auto& p : v[0]) {
        x0 = std::min<double>(x0, p.X), x1 = std::max<double>(x1, p.X);
        y0 = std::min<double>(y0, p.Y), y1 = std::max<double>(y1, p.Y);
    }
    b = x1 - x0;
    h = y1 - y0;
}

// Plan width of a member of section t: the outline's width, its height
// when the section is turned.
double LarghezzaPianta(const nubrel::TInputMovra& m, int t)
{
    const auto* s = Sezione(m, t);
    if (!s)
        return 0;
    double b = 0, h = 0;
    IngombroSezione(*s, b, h);
    return Ruotata(*s) ? h : b;
}

// The plinth type on grid line n of a storey: the plinth record's, else the
// node's (the model keeps plinths on its nodes).
int TipoPlintoSuFilo(const nubrel::TInputMovra& m, int n, int piano)
{
    const int t = m.Plinti.getPlinto(n, piano).Tipo;
    if (t > 0)
        return t;
    if (n >= 1 && n <= m.GestioneNodi.numElementi(piano))
        return m.GestioneNodi.getNodo(piano, n).TipoPlinto;
    return 0;
}

void Aggiungi(std::ostringstream& o, double v) { o << std::setprecision(7) << v << ';'; }

} // namespace

namespace {

// The key's sections of a saved plan print at scales of their own, each
// cell saying "(Scala 1:20)" under the plan's "Carpenteria ... (Scala
// 1:50)": how many times larger than the plan each is drawn (the plan file
// keeps nothing else of its print scale). None without the plan's title.
std::vector<double> IngrandimentiChiaveSezioni(const vantor::DxfDisegno& d)
{
    static const std::regex scala(R"(\(Scala 1:(\d{1,6})\)$)");
    int pianta = 0;
    std::set<int> celle;
    const auto leggi = [&](const std::vector<vantor::DxfEntita>& entita) {
        for (const auto& e : entita) {
            std::smatch m;
            if (e.tipo != vantor::DxfTipo::Testo || !std::regex_search(e.testo, m, scala)) continue;
            const int n = std::stoi(m[1].str());
            if (n <= 0) continue;
            if (m.position(0) == 0)
                celle.insert(n);
            else if (e.testo.rfind("Carpenteria ", 0) == 0)
                pianta = n;
        }
    };
    leggi(d.entita);
    for (const auto& b : d.blocchi) leggi(b.entita);
    std::vector<double> out;
    if (pianta > 0)
        for (const int n : celle) out.push_back(static_cast<double>(pianta) / n);
    return out;
}

void DisegnaCarpenteriaSalvata(TRichiestaDisegno& r)
{
    if (!r.Disegno)
        return;
    const std::filesystem::path file = NomeFileCarpenteria(r.Base, r.Chiave);
    const TControlloDxf& c = r.Disegno->DXFInputGr1();
    bool letto = false;
    std::string errore;
    if (auto* vd = c.Vd()) {
        letto = vd->ReadDXF(file.string(), false, 0, 0);
        errore = vd->UltimoErrore();
    } else if (auto* gr = c.Gr()) {
        letto = gr->ReadDXF(file.string(), false, 0, 0);
        errore = gr->UltimoErrore();
    }
    if (!letto)
        throw vantor::EMovra("Impossibile leggere la carpenteria salvata \"" + file.string() + "\": " + errore);
    // Its sheet states the key's scales beside the plan's.
    r.Disegno->Contesto().IngrandimentiDettagli = IngrandimentiChiaveSezioni(vantor::CaricaDxf(file));
    r.Disegno->Rigenera_e_Zooma(true);
}

} // namespace

void RegistraFaseCarpenterie() { RegistraRoutineFase(Fase_Carpenterie, DisegnaCarpenteriaSalvata); }

double RaddrizzaAngoloTesto(double a)
{
    a = Riduci360(a);
    if (a >= 90 && a <= 269)
        a += 180;
    return Riduci360(a);
}

double RaddrizzaAngoloEtichetta(double a)
{
    a = Riduci360(a);
    while (a > 125)
        a -= 180;
    return Riduci360(a);
}

double TroncaCentesimi(double x) { return std::trunc(100 * x) / 100; }

std::filesystem::path NomeFileCarpenteria(const std::filesystem::path& NomeFileTmp, int piano)
{
    return NomeFileTmp.string() + ".Carpenteria_" + (piano == 0 ? std::string("Fondazione") : "Piano_" + std::to_string(piano));
}

const std::vector<TGestDatLayer>& LivelliCarpenteria()
{
    using namespace checkdata;
    static const std::vector<TGestDatLayer> l = {
        GDL_Liv_0,           GDL_LIV_TITOLI,        GDL_LIV_CONTORNI,         GDL_LIV_QUOTE,
        GDL_LIV_SEZIONI,     GDL_LIV_FERRIQ,        GDL_LIV_ASSI,             GDL_LIV_TESTI,
        GDL_LIV_TABELLA,     GDL_liv_Sol_Fer_Esp,   GDL_liv_Sol_Fer_Imp,      GDL_liv_Sol_Sim,
        GDL_liv_Sol_Consol,  GDL_liv_Pig,           GDL_liv_Sol_Tra_Leg,      GDL_liv_FiliFissi,
        GDL_liv_tra,         GDL_liv_pil,           GDL_liv_pla,              GDL_liv_pla_inf,
        GDL_liv_pla_ucs,     GDL_liv_pla_Fer_d1,    GDL_liv_pla_Fer_d2,       GDL_liv_pla_ZonaCrit,
        GDL_liv_pli,         GDL_liv_sca,           GDL_liv_par,              GDL_liv_Trv,
        GDL_liv_bal,         GDL_liv_bal_f,         GDL_liv_Bal_Sim,          GDL_LIV_Dulma_AllFond,
        GDL_LIV_Dulma_AllTra, GDL_LIV_Dulma_RinfInfTra, GDL_LIV_Dulma_RinfTra, GDL_LIV_Dulma_NervTra,
    };
    return l;
}

const std::vector<TPassoCarpenteria>& PassiCarpenteria()
{
    using C = TCarpenteria;
    static const std::vector<TPassoCarpenteria> p = {
        {"Fili fissi", &C::DisegnaFiliFissi},
        {"Pilastri", &C::DisegnaPilastri},
        {"Travi e Pareti", &C::DisegnaTraviPareti},
        {"Solai solette", &C::DisegnaSolaiSolette},
        {"Balconi Bordi", &C::DisegnaBordiBalconi},
        {"Balconi Solette", &C::DisegnaSoletteBalconi, true},
        {"Plinti", &C::DisegnaPlinti},
        {"Quote", &C::DisegnaQuote},
        {"Sezioni Aste", &C::DisegnaSezioniAste},
        {"Sezioni Solai", &C::DisegnaSezioniSolai},
        {"Platee tabelle armature", &C::DisegnaTabelleArmaturePlatee, true},
        {"Intestazione", &C::DisegnaIntestazione},
        {"Solai armature", &C::DisegnaArmatureSolai, true},
        {"Balconi armature", &C::DisegnaArmatureBalconi, true},
        {"Platee armature", &C::DisegnaArmaturePlatee}, // without check results: outlines and the reason
        {"Udf", &C::DisegnaUnioniDiForza},
        {"Schemi Pali", &C::DisegnaSchemiPali},
        {"Consolidamenti fondazioni", &C::DisegnaConsolidamentiFondazioni, false, true},
    };
    return p;
}

TCarpenteria::TCarpenteria(const nubrel::TInputMovra& m, checkdata::TPreferenzeGraficizzazione* pref)
    : InputMovra(m), pref_(pref ? pref : &checkdata::PreferenzeGraficizzazione())
{
}

int TCarpenteria::NumPiani() const { return InputMovra.DatiGenModello.StrutturaDatiGenerali.NumPiani; }

bool TCarpenteria::VerificheDisponibili() const
{
    const auto& s = InputMovra.DatiGenModello.StrutturaDatiGenerali.Stati;
    return s.StatoCalcolo == 2 && s.StatoVerifiche == 2;
}

std::string TCarpenteria::Livello(TGestDatLayer l) const { return checkdata::NomeLivelloDisegno(l); }

namespace {
std::string Rifilato(std::string n)
{
    n.erase(0, n.find_first_not_of(' '));
    n.erase(n.find_last_not_of(' ') + 1);
    return n;
}
std::string Maiuscolo(std::string n)
{
    for (char& c : n)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return n;
}
} // namespace

std::string TCarpenteria::LivelloLineaTrave(int k) const
{
    return Livello(k > 6 ? checkdata::GDL_liv_par : checkdata::GDL_liv_tra);
}

void TCarpenteria::DichiaraLivelloCarpenteria(const checkdata::TPreferenzeGraficizzazioneLivDat& l)
{
    DXFReader1.AddLayer(Rifilato(l.Nome), l.Col, 2, kestra::CheckLineWeight(l.Spe));
}

void TCarpenteria::DichiaraLivelli()
{
    for (TGestDatLayer l : LivelliCarpenteria()) {
        auto d = pref_->Livelli[static_cast<std::size_t>(l)];
        // The entities name the table's default names; colour and width are
        // the user's.
        d.Nome = Livello(l);
        DichiaraLivelloCarpenteria(d);
    }
}

bool TCarpenteria::LeggiLivelliDaTabella(const std::string& nome, int& colore, int& spessore) const
{
    // The default names mix cases ("Travi", "Quote"): matched in any case.
    const std::string n = Maiuscolo(Rifilato(nome));
    for (const auto& l : pref_->Livelli)
        if (Maiuscolo(Rifilato(l.Nome)) == n) {
            colore = l.Col;
            spessore = static_cast<int>(std::lround(100 * l.Spe));
            return true;
        }
    return false;
}

void TCarpenteria::SalvaLivelliInTabella()
{
    for (const auto& layer : DXFReader1.Disegno().layer)
        for (auto& l : pref_->Livelli)
            if (Rifilato(l.Nome) == Rifilato(layer.nome)) {
                l.Col = layer.colore;
                if (layer.spessore >= 0)
                    l.Spe = static_cast<float>(layer.spessore) / 100.0f;
                break;
            }
}

void TCarpenteria::RipristinaLivelliPredefiniti()
{
    checkdata::ImpostaLivelliPredefiniti(*pref_);
    for (auto& layer : DXFReader1.Disegno().layer) {
        int colore = layer.colore, spessore = 0;
        if (!LeggiLivelliDaTabella(layer.nome, colore, spessore))
            continue;
        layer.colore = colore;
        layer.spessore = kestra::CheckLineWeight(spessore / 100.0);
    }
}

// ---- entity helpers

namespace {
void NelBlocco(kestra::TDXFReaderD_vd& d, const std::string& blocco, int e)
{
    if (!blocco.empty() && e >= 0)
        d.AddEntBlocco(blocco, e);
}
} // namespace

int TCarpenteria::ScriviLinea(const std::string& Blocco, const std::string& Liv, float X1, float Y1, float X2, float Y2)
{
    const int e = DXFReader1.AddLinea(X1, Y1, X2, Y2, Liv, 0, -1, 2, 1.0f);
    NelBlocco(DXFReader1, Blocco, e);
    return e;
}

int TCarpenteria::ScriviLineaP(const std::string& Blocco, const std::string& Liv, float X1, float Y1, float X2, float Y2)
{
    const int e = DXFReader1.AddLineaP(X1, Y1, X2, Y2, Liv, 0, -1, 1.0f);
    NelBlocco(DXFReader1, Blocco, e);
    return e;
}

void TCarpenteria::ScriviPolilinee(const std::string& Blocco, const TMatPointS& ListaPoligoni, int Chiusa,
                                   const std::string& Liv, int Tratteggio, int StileLinea, double ScalaTratteggio)
{
    for (const auto& p : ListaPoligoni) {
        if (p.size() > 300)
            throw vantor::ERangeError("poligono di " + std::to_string(p.size()) + " vertici (al più 300)");
        ScriviPolilinea(Blocco, static_cast<int>(p.size()), p, Chiusa, Liv, Tratteggio, StileLinea, ScalaTratteggio);
    }
}

int TCarpenteria::ScriviPolilinea(const std::string& Blocco, int N, std::span<const TPointS> Punti, int Chiusa,
                                  const std::string& Liv, int Tratteggio, int StileLinea, double ScalaTratteggio)
{
    if (N < 1)
        return -1;
    const int e = DXFReader1.AddPoly(N, Punti, Chiusa, Liv, Tratteggio, -3.0f, -1, StileLinea, 1.0f, ScalaTratteggio, 0.0);
    NelBlocco(DXFReader1, Blocco, e);
    return e;
}

int TCarpenteria::ScriviCerchio(const std::string& Blocco, const std::string& Liv, float X, float Y, float Raggio)
{
    const int e = DXFReader1.AddCerchio(X, Y, Raggio, Liv, 0, 0, -1, 2, 1.0f, 100.0);
    NelBlocco(DXFReader1, Blocco, e);
    return e;
}

int TCarpenteria::ScriviCerchioPoligonale(const std::string& Blocco, int N, float X, float Y, float Raggio,
                                          const std::string& Liv, int Tratteggio)
{
    if (N < 1)
        return -1;
    TVetPointS v;
    const double passo = 2 * kPi / N;
    double a = 0;
    for (int k = 0; k < N; ++k) {
        v.push_back({static_cast<float>(X + Raggio * std::cos(a)), static_cast<float>(Y + Raggio * std::sin(a))});
        a += passo;
    }
    return ScriviPolilinea(Blocco, N, v, 1, Liv, Tratteggio, 2, 10.0);
}

int TCarpenteria::ScriviTesto(const std::string& Blocco, const std::string& Testo, float X, float Y,
                              const std::string& Allineamento, float Altezza, float Angolo, const std::string& Liv,
                              const std::string& Stile)
{
    return ScriviTestoAngolo(Blocco, Testo, X, Y, Allineamento, Altezza, 360 - Angolo, Liv, Stile);
}

int TCarpenteria::ScriviTestoAngolo(const std::string& Blocco, const std::string& Testo, float X, float Y,
                                    const std::string& Allineamento, float Altezza, float Angolo,
                                    const std::string& Liv, const std::string& Stile)
{
    if (Testo.empty())
        return -1;
    const float h = Altezza * Scala.IncrIngTxt;
    const int e = DXFReader1.AddTesto(X, Y, Testo, Allineamento, h, static_cast<float>(Riduci360(Angolo)), Liv, 0,
                                      -1, Stile);
    NelBlocco(DXFReader1, Blocco, e);
    return e;
}

int TCarpenteria::ScriviQuota(const std::string& Blocco, int Tipo, float X1, float Y1, float X2, float Y2, float,
                              const std::string& Liv, float Altezza, const std::string& Testo, float)
{
    float h = Altezza * Scala.IncrIngTxt;
    const float offset = Tipo == 2 ? -h / 2 : 0.0f;
    if (X1 == X2 && Y2 > Y1)
        h = -h;
    // The back-end takes the text height unsigned: 0 is the style's.
    const int e = DXFReader1.AddEntQuota(X1, Y1, X2, Y2, offset, std::abs(h), Liv, Testo, 0, -1);
    NelBlocco(DXFReader1, Blocco, e);
    return e;
}

int TCarpenteria::ScriviQuotaAllineata(const std::string& Blocco, float X1, float Y1, float X2, float Y2,
                                       float Distanza, const std::string& Liv, float Altezza,
                                       const std::string& Testo)
{
    // The back-end lays an aligned dimension's line on the left of its
    // direction for a positive offset.
    const int e = DXFReader1.AddEntQuota("", X1, Y1, 0, X2, Y2, 0, -Distanza, Altezza * Scala.IncrIngTxt, Liv, Testo);
    NelBlocco(DXFReader1, Blocco, e);
    return e;
}

bool TCarpenteria::MisuraEstremi()
{
    double a = 0, b = 0, c = 0, d = 0;
    if (!DXFReader1.FindLimits(a, b, c, d))
        return false;
    Jqxmin = a, Jqymin = b, Jqxmax = c, Jqymax = d;
    return true;
}

std::string TCarpenteria::NomeBloccoLibero(const std::string& base) const
{
    auto& d = const_cast<kestra::TDXFReaderD_vd&>(DXFReader1).Disegno();
    std::string nome = base;
    for (int k = 1; d.TrovaBlocco(nome); ++k)
        nome = base + "_" + std::to_string(k);
    return nome;
}

// ---- driver

std::string TCarpenteria::Impronta() const
{
    const auto& m = InputMovra;
    std::ostringstream o;
    const auto& dg = m.DatiGenModello.StrutturaDatiGenerali;
    o << dg.NumPiani << ';' << m.DatiGenModello.getNomePiano(PianoCorrente) << ';' << int(dg.Stati.StatoCalcolo)
      << int(dg.Stati.StatoVerifiche) << ';';
    for (int i = 1; i <= m.FiliFissi.numFili(); ++i) {
        const auto f = m.FiliFissi.getFilo(i);
        Aggiungi(o, f.X), Aggiungi(o, f.Y), Aggiungi(o, f.Angolo), Aggiungi(o, f.Tipo);
    }
    const int nP = dg.NumPiani;
    for (int s = std::max(0, PianoCorrente - 1); s <= std::min(nP, PianoCorrente + 1); ++s) {
        o << "|" << s;
        for (int i = 1; i <= m.FiliFissi.numFili(); ++i) {
            const auto p = m.Pilastri.getPilastro(i, s);
            Aggiungi(o, p.Sezione), Aggiungi(o, p.Rotazione), Aggiungi(o, TipoPlintoSuFilo(m, i, s));
            const auto pl = m.Plinti.getPlinto(i, s);
            Aggiungi(o, pl.Rotazione), Aggiungi(o, pl.EccX), Aggiungi(o, pl.EccY);
        }
        for (int n = 1; n <= m.Travi.numElementi(s); ++n) {
            const auto t = m.Travi.getTrave(n, s);
            Aggiungi(o, t.Filo1), Aggiungi(o, t.Filo2), Aggiungi(o, t.Sezione), Aggiungi(o, t.NumAsta);
        }
        for (int n = 1; n <= m.GestioneAste.numElementi(s); ++n) {
            const auto a = m.GestioneAste.getAsta1(s, n);
            Aggiungi(o, a.Filo1), Aggiungi(o, a.Filo2), Aggiungi(o, a.Sezione), Aggiungi(o, a.Campata),
                Aggiungi(o, a.Rotazione);
        }
        for (int n = 1; n <= m.Muri.numElementi(s); ++n) {
            const auto w = m.Muri.getMuro(n, s);
            Aggiungi(o, w.Filo1), Aggiungi(o, w.Filo2), Aggiungi(o, w.Spessore);
        }
        for (int n = 1; n <= m.SolaiMaglie.numElementi(s); ++n) {
            const auto w = m.SolaiMaglie.getMaglia(n, s);
            for (int k = 1; k <= std::min<int>(w.NumVertici, nubrel::TSol::MaxVertici); ++k)
                Aggiungi(o, w.Vertici[k]);
            o << '/';
        }
    }
    for (int t = 1; t <= m.EditorTipologie.numTipologie(); ++t) {
        const auto& s = m.EditorTipologie.Tipologia(t);
        o << s.Forma << s.Nome << ';';
        Aggiungi(o, s.Angolo);
        for (int k = 1; k <= 8; ++k)
            Aggiungi(o, s.D[k]);
    }
    for (int t = 1; t <= m.EditorTipologiePlinti.numTipi(); ++t) {
        const auto& p = m.EditorTipologiePlinti.getTipo(t);
        Aggiungi(o, p.B), Aggiungi(o, p.L), Aggiungi(o, p.NumPali), Aggiungi(o, p.DiametroPalo);
    }
    // FNV-1a of the whole text: the fingerprint stays short.
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : o.str()) {
        h ^= c;
        h *= 1099511628211ull;
    }
    std::ostringstream r;
    r << std::hex << std::setw(16) << std::setfill('0') << h;
    return r.str();
}

namespace {
std::filesystem::path FileImpronta(const std::filesystem::path& piano) { return piano.string() + ".impronta"; }
} // namespace

TCarpenteria::TEsito TCarpenteria::GeneraCarpenteria(bool Forza, const std::function<bool()>& opzioni,
                                                    const TAvanzamento& avanzamento)
{
    DXFReader1.Clear(2);
    DisegnoSuperato = false;
    Avvisi.clear();
    const std::filesystem::path nome = NomeFile();
    std::error_code ec;
    if (!Forza && std::filesystem::exists(nome, ec) && !DXFReader1.ReadDXF(nome.string(), false, 0, 0)) {
        // A stored plan that cannot be read (cut short, overwritten) is
        // drawn again from the model; the damaged file is kept apart, since
        // it may hold the engineer's edits.
        const std::string motivo = DXFReader1.UltimoErrore();
        const std::filesystem::path aParte = nome.string() + ".danneggiata";
        std::filesystem::remove(aParte, ec);
        std::error_code spostato;
        std::filesystem::rename(nome, aParte, spostato);
        std::filesystem::remove(FileImpronta(nome), ec);
        DXFReader1.Clear(2);
        Avvisi.push_back("La carpenteria salvata \"" + nome.string() + "\" non si legge (" + motivo +
                         "): è ridisegnata dal modello" +
                         (spostato ? std::string(".") : "; il file danneggiato è conservato in \"" + aParte.string() + "\"."));
        Forza = true;
    }
    if (!Forza && std::filesystem::exists(nome, ec)) {
        std::ifstream in(FileImpronta(nome));
        std::string impronta;
        std::getline(in, impronta);
        DisegnoSuperato = impronta != Impronta();
        if (avanzamento)
            avanzamento(MassimoAvanzamentoCarpenteria, MassimoAvanzamentoCarpenteria, {});
        return TEsito::Letta;
    }
    if (opzioni && !opzioni())
        return TEsito::Annullata;
    CaricaStrisceSolai();
    DichiaraLivelli();
    // The plan's dimensions: texts and arrows sized for the print scale.
    auto& doc = DXFReader1.Get_ActiveDocument();
    auto& st = doc.StileQuota("Carpenteria") ? *doc.StileQuota("Carpenteria") : doc.AggiungiStileQuota("Carpenteria");
    st.altezzaTesto = 10.0 * Scala.IncrIngTxt;
    st.freccia = 5.0 * Scala.IncrIngTxt;
    doc.AttivaStileQuota("Carpenteria");
    EtichetteAste.clear();
    TestiPlatee.clear();
    ImprontePareti.clear();
    ImpronteMembri.clear();
    Jqxmin = Jqymin = std::numeric_limits<float>::max();
    Jqxmax = Jqymax = -std::numeric_limits<float>::max();
    const bool intervento = InputMovra.DatiGenModello.StrutturaDatiGenerali.Codici.TipoIntervento !=
                            nubrel::TTipoCalcoloIndicatore::Progetto;
    const bool verifiche = VerificheDisponibili();
    int posizione = 0;
    for (const auto& p : PassiCarpenteria()) {
        if (p.SoloIntervento && !intervento)
            break;
        if (avanzamento && !avanzamento(posizione, MassimoAvanzamentoCarpenteria, p.Stato))
            return TEsito::Interrotta;
        // Without check results the reinforcement steps are left out (the
        // title says so).
        if (p.Genera && (verifiche || !p.RichiedeVerifiche))
            (this->*p.Genera)();
        posizione = std::min(posizione + 1, MassimoAvanzamentoCarpenteria);
    }
    // Last, the rafts' and the members' labels off the texts the other steps
    // wrote over them.
    LiberaTestiPlatee();
    LiberaEtichetteAste();
    if (avanzamento)
        avanzamento(MassimoAvanzamentoCarpenteria, MassimoAvanzamentoCarpenteria, {});
    if (MisuraEstremi())
        DXFReader1.SetLimits(Jqxmin - 100, Jqymin - 100, Jqxmax + 100, Jqymax + 100);
    return TEsito::Generata;
}

void TCarpenteria::CaricaStrisceSolai()
{
    TrCont.clear();
    TrCont_Ind.assign(1, 0);
    NumTraCon = -1;
    StrisceSolaiLette = false;
    if (NomeFileTmp.empty() || !checkdata::RecordVerificheDaLeggere(NomeFileTmp, checkdata::TFamigliaRecord::Solai, &InputMovra))
        return;
    StrisceSolaiLette = true;
    const auto rec =
        checkdata::LeggiRecordVerifiche<checkdata::TSolaiTraveContinua>(NomeFileTmp, checkdata::TFamigliaRecord::Solai, &InputMovra);
    TrCont_Ind.assign(rec.size() + 1, 0);
    for (std::size_t r = 0; r < rec.size(); ++r) {
        TrCont_Ind[r + 1] = -1;
        if (rec[r].Piano != PianoCorrente)
            continue;
        TrCont.push_back(rec[r]);
        ++NumTraCon;
        TrCont_Ind[r + 1] = NumTraCon;
    }
}

void TCarpenteria::SalvaDisegnoPiano()
{
    const std::filesystem::path nome = NomeFile();
    if (!DXFReader1.WriteDXF(nome.string(), 2, false))
        throw vantor::EMovra("Impossibile salvare la carpenteria \"" + nome.string() + "\": " +
                             DXFReader1.UltimoErrore());
    const std::string impronta = DisegnoSuperato ? std::string("superato") : Impronta();
    try {
        vantor::SalvaFileSicuro(FileImpronta(nome), impronta.data(), impronta.size());
    } catch (const std::exception& e) {
        throw vantor::EMovra("Impossibile salvare la carpenteria \"" + nome.string() + "\": " + e.what());
    }
}

// ---- grid lines and columns

int TCarpenteria::PianoPilastroSuFilo(int g) const
{
    const auto& m = InputMovra;
    int s = std::max(PianoCorrente, 1);
    if (PianoCorrente > 0 && PianoCorrente < NumPiani() && m.Pilastri.getPilastro(g, PianoCorrente).Sezione == 0) {
        int n = 0, fond = 0;
        // A beam the editor split reaches the grid line with the piece that
        // ends there.
        const nubrel::TNodo punto = m.GestioneNodi.getNodo(PianoCorrente, g);
        for (int k = 1; k <= m.Travi.numElementi(PianoCorrente); ++k) {
            const auto t = m.Travi.getTrave(k, PianoCorrente);
            if (t.Filo1 != g && t.Filo2 != g)
                continue;
            ++n;
            const int sezione = m.SezioneDellaTraveNelPunto(PianoCorrente, k, punto.X, punto.Y);
            const auto* z = Sezione(m, sezione > 0 ? sezione : t.Sezione);
            if (z && vantor2::FormaTipologia(z->Forma) == vantor2::TFormaTipologia::Fondazione)
                ++fond;
        }
        if (n > 0 && n == fond)
            ++s;
    }
    return s;
}

TMatPointS TCarpenteria::ContornoPilastro(int g, int s) const
{
    // The section's outline about its centroid, turned by the grid line's
    // angle, the section's own and the column's rotation, on the grid point.
    const auto& m = InputMovra;
    if (g < 1 || g > m.FiliFissi.numFili())
        return {};
    const nubrel::TPilastro p = m.Pilastri.getPilastro(g, s);
    const vantor2::TSezione* z = Sezione(m, p.Sezione);
    if (!z)
        return {};
    TMatPointS v = vantor2::VerticiSezione(*z);
    if (v.empty() || v[0].size() < 3)
        return v;
    const auto ga = vantor::Libreriag::GeomAree(v[0]);
    double rotazione = p.Rotazione;
    if (p.NumAsta >= 1 && p.NumAsta <= m.GestioneAste.numElementi(s))
        rotazione = m.GestioneAste.getAsta1(s, p.NumAsta).Rotazione;
    const nubrel::TFilo f = m.FiliFissi.getFilo(g);
    const double a = (f.Angolo + z->Angolo + rotazione) * kPi / 180.0, c = std::cos(a), sn = std::sin(a);
    for (auto& anello : v)
        for (auto& q : anello) {
            const double x = q.X - ga.Xg, y = q.Y - ga.Yg;
            q.X = static_cast<float>(f.X + x * c - y * sn);
            q.Y = static_cast<float>(f.Y + x * sn + y * c);
        }
    return v;
}

void TCarpenteria::DisegnaFiliFissi()
{
    const auto& m = InputMovra;
    const int nF = m.FiliFissi.numFili();
    FiliFissiUsati.assign(static_cast<std::size_t>(nF + 1), false);
    const float L = 10;
    const std::string liv = Livello(checkdata::GDL_liv_FiliFissi);
    for (int i = 1; i <= nF; ++i) {
        int uso = 0;
        if (NumPiani() >= 1)
            uso = m.Pilastri.getPilastro(i, PianoPilastroSuFilo(i)).Sezione;
        if (uso <= 0 && TipoPlintoSuFilo(m, i, PianoCorrente) > 0)
            uso = 10000;
        for (int n = 1; uso <= 0 && n <= m.Travi.numElementi(PianoCorrente); ++n) {
            const auto t = m.Travi.getTrave(n, PianoCorrente);
            if (t.Filo1 == i || t.Filo2 == i)
                uso = 10000;
        }
        for (int n = 1; uso <= 0 && n <= m.Muri.numElementi(PianoCorrente); ++n) {
            const auto w = m.Muri.getMuro(n, PianoCorrente);
            if (w.Filo1 == i || w.Filo2 == i)
                uso = 10000;
        }
        // Slab meshes and rafts: their corners are set out from the grid.
        for (const nubrel::TSolai* sol : {&m.SolaiMaglie, &m.SolaiPlatee})
            for (int n = 1; uso <= 0 && n <= sol->numElementi(PianoCorrente); ++n) {
                const auto w = sol->getMaglia(n, PianoCorrente);
                for (int k = 1; k <= std::min<int>(w.NumVertici, nubrel::TSol::MaxVertici); ++k)
                    if (w.Vertici[k] == i)
                        uso = 10000;
            }
        if (uso <= 0)
            continue;
        FiliFissiUsati[static_cast<std::size_t>(i)] = true;
        const auto f = m.FiliFissi.getFilo(i);
        // The two arms by the position code (the corner or the side of the
        // column the grid line stands on).
        // A code outside 1..9 (a grid line placed by its centre) gets the
        // centred cross of code 5.
        const int c = f.Tipo >= 1 && f.Tipo <= 9 ? f.Tipo : 5;
        double a1[4] = {0, 0, 0, 0}, a2[4] = {0, 0, 0, 0};
        if (c == 1 || c == 4 || c == 7)
            a1[2] = 2 * L;
        else if (c == 2 || c == 5 || c == 8)
            a1[0] = -L, a1[2] = L;
        else if (c == 3 || c == 6 || c == 9)
            a1[2] = -2 * L;
        if (c == 1 || c == 2 || c == 3)
            a2[3] = 2 * L;
        else if (c == 4 || c == 5 || c == 6)
            a2[1] = -L, a2[3] = L;
        else if (c == 7 || c == 8 || c == 9)
            a2[3] = -2 * L;
        // Turned with the grid line and placed on its point.
        const double r = f.Angolo * kPi / 180.0, cs = std::cos(r), sn = std::sin(r);
        const auto pos = [&](double x, double y, float& X, float& Y) {
            X = static_cast<float>(f.X + x * cs - y * sn);
            Y = static_cast<float>(f.Y + x * sn + y * cs);
        };
        for (const double* a : {a1, a2}) {
            if (a[0] == a[2] && a[1] == a[3])
                continue;
            float x1, y1, x2, y2;
            pos(a[0], a[1], x1, y1);
            pos(a[2], a[3], x2, y2);
            ScriviLinea({}, liv, x1, y1, x2, y2);
        }
        if (uso == 10000)
            ScriviTesto({}, std::to_string(i), f.X + 10, f.Y + 15, "LC", 12, 0, liv);
    }
}

void TCarpenteria::DisegnaPilastri()
{
    const auto& m = InputMovra;
    if (NumPiani() < 1)
        return;
    const std::string liv = Livello(checkdata::GDL_liv_pil);
    const std::string livSez = Livello(checkdata::GDL_LIV_SEZIONI);
    for (int p = 1; p <= m.FiliFissi.numFili(); ++p) {
        const int s = PianoPilastroSuFilo(p);
        const auto pil = m.Pilastri.getPilastro(p, s);
        if (pil.Sezione <= 0)
            continue;
        const TMatPointS contorno = ContornoPilastro(p, s);
        if (contorno.empty() || contorno[0].empty())
            continue;
        const auto* sz = Sezione(m, pil.Sezione);
        // Hatch by the material: concrete, timber, any other.
        const int mat = sz ? sz->TipoMateriale : 0;
        const int hatch = mat == 0 ? 28 : mat == 3 ? 42 : 23;
        const double scala = mat == 0 ? 10 : mat == 3 ? 5 : 2.5;
        ScriviPolilinee({}, contorno, 1, liv, hatch, 2, scala);
        double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
        for (const auto& q : contorno[0]) {
            x0 = std::min<double>(x0, q.X), x1 = std::max<double>(x1, q.X);
            y0 = std::min<double>(y0, q.Y), y1 = std::max<double>(y1, q.Y);
        }
        std::string testo = std::to_string(p);
        if (CarpentOpz.Opz.Pil_Sez == 0)
            testo += "(" + std::to_string(pil.Sezione) + ")";
        ScriviTesto({}, testo, static_cast<float>(x1 + 5), static_cast<float>(y1 + 10), "LC", 12, 0, liv);
        if (CarpentOpz.Opz.Pil_Sez != 1 || !sz)
            continue;
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        if (vantor2::FormaTipologia(sz->Forma) == vantor2::TFormaTipologia::Profilato) {
            ScriviTesto({}, sz->Nome, static_cast<float>(cx), static_cast<float>(cy), "CU", 10, 0, livSez);
            continue;
        }
        // The section's two sizes along its bottom side and its left side,
        // turned as the column stands, each outside the outline.
        double b = 0, h = 0;
        IngombroSezione(*sz, b, h);
        const auto f = m.FiliFissi.getFilo(p);
        double rot = pil.Rotazione;
        if (pil.NumAsta >= 1 && pil.NumAsta <= m.GestioneAste.numElementi(s))
            rot = m.GestioneAste.getAsta1(s, pil.NumAsta).Rotazione;
        const double a = (f.Angolo + sz->Angolo + rot) * kPi / 180.0, cs = std::cos(a), sn = std::sin(a);
        const auto giro = [&](double x, double y, double& X, double& Y) {
            X = cx + x * cs - y * sn;
            Y = cy + x * sn + y * cs;
        };
        struct TQuota {
            double x1, y1, x2, y2, v;
        };
        const TQuota q[2] = {{-b / 2, -h / 2, b / 2, -h / 2, b}, {-b / 2, h / 2, -b / 2, -h / 2, h}};
        for (const auto& d : q) {
            double X1, Y1, X2, Y2;
            giro(d.x1, d.y1, X1, Y1);
            giro(d.x2, d.y2, X2, Y2);
            const double dir = Direzione(X1, Y1, X2, Y2);
            // Outside: to the right of the side as it runs.
            const double n = (dir - 90) * kPi / 180.0, dist = 8 * Scala.IncrIngTxt;
            const double xm = (X1 + X2) / 2 + dist * std::cos(n), ym = (Y1 + Y2) / 2 + dist * std::sin(n);
            ScriviTesto({}, Intero(d.v), static_cast<float>(xm), static_cast<float>(ym), "CC", 10,
                        static_cast<float>(RaddrizzaAngoloTesto(dir)), livSez);
        }
    }
}

// ---- beams and walls

namespace {

struct TMembro {
    bool parete = false;
    int numero = 0;     // beam or wall number
    int filo1 = 0, filo2 = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double larghezza = 0;
    int sezione = 0, campata = 0, asta = 0;
    TVetPointS impronta; // the footprint, extended into the nodes
    // A piece of a beam the editor split: an end off the grid lines has
    // grid line 0; the beam's line from its first grid line to its second
    // carries the one label, and `testoSezioni` the sections of all its
    // pieces.
    bool pezzo = false;
    double lx1 = 0, ly1 = 0, lx2 = 0, ly2 = 0;
    std::string testoSezioni;
};

// Rectangle along the axis, `e1`/`e2` beyond the two ends.
TVetPointS Rettangolo(const TMembro& t, double e1, double e2)
{
    const double l = std::hypot(t.x2 - t.x1, t.y2 - t.y1);
    if (l <= 0)
        return {};
    const double ux = (t.x2 - t.x1) / l, uy = (t.y2 - t.y1) / l, nx = -uy, ny = ux, w = t.larghezza / 2;
    const double ax = t.x1 - e1 * ux, ay = t.y1 - e1 * uy, bx = t.x2 + e2 * ux, by = t.y2 + e2 * uy;
    return {{static_cast<float>(ax - w * nx), static_cast<float>(ay - w * ny)},
            {static_cast<float>(bx - w * nx), static_cast<float>(by - w * ny)},
            {static_cast<float>(bx + w * nx), static_cast<float>(by + w * ny)},
            {static_cast<float>(ax + w * nx), static_cast<float>(ay + w * ny)}};
}

} // namespace

void MotivoTratteggioParete(const nubrel::TInputMovra& m, const nubrel::TMur& w, int& motivo, double& scala)
{
    scala = 10;
    const auto& tipi = m.TipiMuraturaArmata;
    if (w.TipoMuraturaArmata >= 1 && w.TipoMuraturaArmata <= tipi.numTipi()) {
        switch (tipi.get_tipo(w.TipoMuraturaArmata).Tipo) {
        case 2: motivo = 28; break;
        case 5: motivo = 42, scala = 5; break;
        default: motivo = 22; break; // 1, 3, 4, and a kind this program does not know
        }
        return;
    }
    motivo = w.TipoMateriale != 0 ? 22 : 28;
}

namespace {

// The hatch of wall member `i`: its footprint (reaching into its nodes)
// less the columns standing at its nodes and the footprints of the walls
// met there before it, so that a corner is hatched once; on "Pareti".
void TratteggiaParete(TCarpenteria& c, std::size_t i, const std::vector<TMembro>& membri,
                      const std::vector<std::vector<int>>& alNodo, const std::vector<TMatPointS>& colonne)
{
    const TMembro& b = membri[i];
    if (b.impronta.size() != 4)
        return;
    const auto poligono = [](const TVetPointS& v) {
        vantor::TpoligonoS p;
        p.N = static_cast<int32_t>(v.size());
        for (std::size_t k = 0; k < v.size(); ++k)
            p.P[static_cast<long long>(k)] = v[k];
        return p;
    };
    vantor::TVetPoligonoS togliere;
    for (int filo : {b.filo1, b.filo2}) {
        for (const auto& anello : colonne[static_cast<std::size_t>(filo)])
            if (anello.size() >= 3)
                togliere.push_back(poligono(anello));
        for (int j : alNodo[static_cast<std::size_t>(filo)])
            if (static_cast<std::size_t>(j) < i && membri[static_cast<std::size_t>(j)].parete &&
                membri[static_cast<std::size_t>(j)].impronta.size() == 4)
                togliere.push_back(poligono(membri[static_cast<std::size_t>(j)].impronta));
    }
    vantor::TVetPoligonoS risultato;
    if (togliere.empty())
        risultato.push_back(poligono(b.impronta));
    else if (vantor::Ucombinapoligoni::CombinaPoligoniNew(poligono(b.impronta), togliere, risultato) != 0)
        return; // nothing of the wall shows between its columns
    const auto& m = c.InputMovra;
    int motivo = 28;
    double scala = 10;
    MotivoTratteggioParete(m, m.Muri.getMuro(b.numero, c.PianoCorrente), motivo, scala);
    const std::string liv = c.Livello(checkdata::GDL_liv_par);
    auto& ent = c.DXFReader1.Disegno().entita;
    // The rings of the difference: the outer ones filled, the holes (a
    // column standing wholly inside the wall) left as islands of the outer
    // ring around them, so that the column is not hatched over.
    std::vector<TVetPointS> esterni, fori;
    for (const auto& p : risultato) {
        if (p.N < 3)
            continue;
        TVetPointS v;
        double area = 0;
        for (int k = 0; k < p.N; ++k) {
            v.push_back(p.P[k]);
            const auto& q = p.P[(k + 1) % p.N];
            area += static_cast<double>(p.P[k].X) * q.Y - static_cast<double>(q.X) * p.P[k].Y;
        }
        (area <= 0 && !togliere.empty() ? fori : esterni).push_back(std::move(v));
    }
    const auto dentro = [](const TVetPointS& anello, const TPointS& punto) {
        bool in = false;
        for (std::size_t i = 0, j = anello.size() - 1; i < anello.size(); j = i++) {
            const auto &a = anello[i], &b = anello[j];
            if ((a.Y > punto.Y) != (b.Y > punto.Y) &&
                punto.X < (b.X - a.X) * (punto.Y - a.Y) / (b.Y - a.Y) + a.X)
                in = !in;
        }
        return in;
    };
    for (const auto& v : esterni) {
        const int e = c.ScriviPolilinea({}, static_cast<int>(v.size()), v, 1, liv, motivo, 2, scala);
        // The faces are drawn as lines: the hatch alone is kept, without
        // its boundary polyline.
        if (e >= 1 && static_cast<std::size_t>(e) <= ent.size() && ent[static_cast<std::size_t>(e - 1)].tipo == vantor::DxfTipo::Polilinea)
            ent.erase(ent.begin() + (e - 1));
        if (ent.empty() || ent.back().tipo != vantor::DxfTipo::Tratteggio)
            continue;
        for (const auto& f : fori) {
            // A hole lies wholly inside one outer ring, off its edges: any
            // vertex of the hole tells which.
            if (!dentro(v, f.front()))
                continue;
            std::vector<vantor::TPointD> isola;
            for (const auto& q : f)
                isola.push_back({q.X, q.Y});
            ent.back().isole.push_back(std::move(isola));
        }
    }
}

} // namespace

std::string TCarpenteria::TestoDimensioniSezione(int sezione) const
{
    const auto* s = Sezione(InputMovra, sezione);
    if (!s)
        return {};
    using vantor2::TFormaTipologia;
    // The letter itself goes into the label ("C r=15"); the kind decides
    // the rest.
    const char f = static_cast<char>(s->Forma);
    const TFormaTipologia k = vantor2::FormaTipologia(s->Forma);
    if (k == TFormaTipologia::Profilato) {
        std::string n = s->Nome;
        n.erase(0, n.find_first_not_of(' '));
        n.erase(n.find_last_not_of(' ') + 1);
        return n;
    }
    if (k == TFormaTipologia::Prem)
        return "PREM";
    std::string t;
    // The shape letter is shown for the concrete kinds.
    const bool calcestruzzo = k == TFormaTipologia::aCroce || k == TFormaTipologia::Circolare ||
                              k == TFormaTipologia::Fondazione || k == TFormaTipologia::DoppioT ||
                              k == TFormaTipologia::Rettangolare || k == TFormaTipologia::aT;
    if (CarpentOpz.Opz.Tra_Forma && calcestruzzo)
        t = std::string(1, f) + " ";
    if (k == TFormaTipologia::Circolare)
        return t + "r=" + Intero(s->D[1] / 2);
    double b = 0, h = 0;
    IngombroSezione(*s, b, h);
    if (Ruotata(*s) && k != TFormaTipologia::Rettangolare && k != TFormaTipologia::Fondazione)
        std::swap(b, h);
    return t + Intero(b) + "x" + Intero(h);
}

void TCarpenteria::DisegnaTraviPareti()
{
    const auto& m = InputMovra;
    const int piano = PianoCorrente;
    const int nT = m.Travi.numElementi(piano), nW = m.Muri.numElementi(piano);
    if (nT + nW == 0)
        return;
    const int nF = m.FiliFissi.numFili();
    const auto punto = [&](int filo, double& x, double& y) {
        const auto f = m.FiliFissi.getFilo(filo);
        x = f.X, y = f.Y;
    };
    std::vector<TMembro> membri;
    const auto& o = CarpentOpz.Opz;
    for (int n = 1; n <= nT; ++n) {
        const auto t = m.Travi.getTrave(n, piano);
        if (t.Sezione <= 0 || t.Filo1 < 1 || t.Filo2 < 1 || t.Filo1 > nF || t.Filo2 > nF)
            continue;
        TMembro b;
        b.numero = n, b.filo1 = t.Filo1, b.filo2 = t.Filo2, b.sezione = t.Sezione;
        if (t.NumAsta >= 1 && t.NumAsta <= m.GestioneAste.numElementi(piano)) {
            b.asta = t.NumAsta;
            b.campata = m.GestioneAste.getAsta1(piano, t.NumAsta).Campata;
        }
        punto(t.Filo1, b.x1, b.y1);
        punto(t.Filo2, b.x2, b.y2);
        b.lx1 = b.x1, b.ly1 = b.y1, b.lx2 = b.x2, b.ly2 = b.y2;
        const std::vector<int> pezzi = m.AsteDellaTrave(piano, n);
        // A beam of one member between its two grid lines is the beam itself;
        // one that lost pieces shows only what is left of it.
        const auto intera = [&] {
            if (pezzi.size() != 1)
                return pezzi.empty();
            const auto x = m.GestioneAste.getAsta1(piano, pezzi[0]);
            return (x.Filo1 == t.Filo1 && x.Filo2 == t.Filo2) || (x.Filo1 == t.Filo2 && x.Filo2 == t.Filo1);
        };
        if (intera()) {
            b.larghezza = LarghezzaPianta(m, t.Sezione);
            if (std::hypot(b.x2 - b.x1, b.y2 - b.y1) > 1 && b.larghezza > 0)
                membri.push_back(b);
            continue;
        }
        // A beam the editor split: each piece as it stands, with its own
        // section, between its own ends (a piece deleted leaves its gap);
        // the ends on the beam's two grid lines meet the members there.
        const double dx = b.x2 - b.x1, dy = b.y2 - b.y1, l2 = dx * dx + dy * dy;
        if (!(l2 > 1))
            continue;
        std::vector<std::pair<double, TMembro>> lungo;
        std::vector<int> sezioni;
        for (int a : pezzi) {
            const auto x = m.GestioneAste.getAsta1(piano, a);
            TMembro q = b;
            q.pezzo = true;
            q.asta = a;
            q.campata = x.Campata;
            q.sezione = x.Sezione > 0 ? x.Sezione : t.Sezione;
            const auto estremo = [&](int s, int nodo, int& filo, double& px, double& py) {
                const nubrel::TNodo N = m.GestioneNodi.getNodo(s, nodo);
                const bool suFilo = (nodo == t.Filo1 || nodo == t.Filo2) && N.Tipo == 0;
                filo = suFilo ? nodo : 0;
                if (suFilo)
                    punto(nodo, px, py);
                else
                    px = N.X, py = N.Y;
            };
            estremo(x.Piano1, x.Filo1, q.filo1, q.x1, q.y1);
            estremo(x.Piano2, x.Filo2, q.filo2, q.x2, q.y2);
            const double u1 = ((q.x1 - b.x1) * dx + (q.y1 - b.y1) * dy) / l2;
            const double u2 = ((q.x2 - b.x1) * dx + (q.y2 - b.y1) * dy) / l2;
            if (u2 < u1)
                std::swap(q.x1, q.x2), std::swap(q.y1, q.y2), std::swap(q.filo1, q.filo2);
            q.larghezza = LarghezzaPianta(m, q.sezione);
            if (std::hypot(q.x2 - q.x1, q.y2 - q.y1) > 1 && q.larghezza > 0) {
                lungo.push_back({std::min(u1, u2), q});
                if (std::find(sezioni.begin(), sezioni.end(), q.sezione) == sezioni.end())
                    sezioni.push_back(q.sezione);
            }
        }
        std::stable_sort(lungo.begin(), lungo.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::string testo;
        for (int z : sezioni)
            testo += (testo.empty() ? "" : "/") + (o.Tra_Sez == 0 ? std::to_string(z) : TestoDimensioniSezione(z));
        // The label stands on what is drawn of the beam.
        for (auto& [u, q] : lungo) {
            q.testoSezioni = testo;
            q.lx1 = lungo.front().second.x1, q.ly1 = lungo.front().second.y1;
            q.lx2 = lungo.back().second.x2, q.ly2 = lungo.back().second.y2;
            membri.push_back(q);
        }
    }
    for (int n = 1; n <= nW; ++n) {
        const auto w = m.Muri.getMuro(n, piano);
        if (w.Filo1 < 1 || w.Filo2 < 1 || w.Filo1 > nF || w.Filo2 > nF || w.Spessore <= 0)
            continue;
        TMembro b;
        b.parete = true, b.numero = n, b.filo1 = w.Filo1, b.filo2 = w.Filo2;
        punto(w.Filo1, b.x1, b.y1);
        punto(w.Filo2, b.x2, b.y2);
        b.lx1 = b.x1, b.ly1 = b.y1, b.lx2 = b.x2, b.ly2 = b.y2;
        b.larghezza = w.Spessore;
        if (std::hypot(b.x2 - b.x1, b.y2 - b.y1) > 1)
            membri.push_back(b);
    }
    // Members meeting at each grid line, and the columns standing there.
    // (Entry 0 gathers nothing: the ends of pieces off the grid lines.)
    std::vector<std::vector<int>> alNodo(static_cast<std::size_t>(nF + 1));
    for (std::size_t i = 0; i < membri.size(); ++i) {
        if (membri[i].filo1 > 0)
            alNodo[static_cast<std::size_t>(membri[i].filo1)].push_back(static_cast<int>(i));
        if (membri[i].filo2 != membri[i].filo1 && membri[i].filo2 > 0)
            alNodo[static_cast<std::size_t>(membri[i].filo2)].push_back(static_cast<int>(i));
    }
    // The piece of the same beam that a piece meets at its end off the grid
    // lines (its first end when `inizio`), -1 at a gap.
    const auto pezzoAccanto = [&](std::size_t i, bool inizio) {
        const TMembro& b = membri[i];
        const double x = inizio ? b.x1 : b.x2, y = inizio ? b.y1 : b.y2;
        for (std::size_t j = 0; j < membri.size(); ++j) {
            const TMembro& q = membri[j];
            if (j == i || !q.pezzo || q.numero != b.numero)
                continue;
            const double qx = inizio ? q.x2 : q.x1, qy = inizio ? q.y2 : q.y1;
            if (std::hypot(qx - x, qy - y) <= 1.0)
                return static_cast<int>(j);
        }
        return -1;
    };
    std::vector<TMatPointS> colonne(static_cast<std::size_t>(nF + 1));
    if (NumPiani() >= 1)
        for (int g = 1; g <= nF; ++g)
            if (!alNodo[static_cast<std::size_t>(g)].empty())
                colonne[static_cast<std::size_t>(g)] = ContornoPilastro(g, PianoPilastroSuFilo(g));
    // Each footprint reaches into its nodes by half the widest other member
    // there, so that the faces of the members meeting at a node close their
    // corners.
    const auto estensione = [&](int filo, std::size_t io) {
        double e = 0;
        for (int j : alNodo[static_cast<std::size_t>(filo)])
            if (static_cast<std::size_t>(j) != io)
                e = std::max(e, membri[static_cast<std::size_t>(j)].larghezza / 2);
        return e;
    };
    for (std::size_t i = 0; i < membri.size(); ++i)
        membri[i].impronta = Rettangolo(membri[i], estensione(membri[i].filo1, i), estensione(membri[i].filo2, i));

    const std::string livTra = LivelloLineaTrave(1), livPar = LivelloLineaTrave(7);
    std::vector<bool> campataFatta;
    std::vector<int> traviEtichettate;
    std::vector<checkdata::TCampata> campate;
    {
        // The spans of the beam-line checks give the labels their span
        // numbers (record r is span r + 1, holding its members) and clear
        // lengths; only those of this plan's project (the span file is the
        // open project's).
        if (!NomeFileTmp.empty() && NomeFileTmp == checkdata::NomeFileTmp() &&
            checkdata::RecordVerificheDaLeggere(NomeFileTmp, checkdata::TFamigliaRecord::Travi, &InputMovra)) {
            try {
                checkdata::TCampata::FileApri(false);
                const int64_t n = checkdata::TCampata::FileSize();
                for (int64_t r = 0; r < n; ++r) {
                    checkdata::TCampata c;
                    c.FileRead(r, true);
                    campate.push_back(c);
                }
                checkdata::TCampata::FileChiudi();
            } catch (const vantor::EMovra&) {
                checkdata::TCampata::FileChiudi();
                campate.clear();
            }
        }
    }
    std::map<int, int> campataDellAsta;
    for (std::size_t r = 0; r < campate.size(); ++r) {
        const auto& a = campate[r].Aste;
        for (std::size_t k = 1; k < a.Id.size(); ++k)
            if (a.Id[k].LocPia == piano && a.Id[k].LocNum > 0)
                campataDellAsta.emplace(a.Id[k].LocNum, static_cast<int>(r + 1));
    }
    for (auto& b : membri)
        if (!b.parete && b.asta > 0)
            if (const auto it = campataDellAsta.find(b.asta); it != campataDellAsta.end())
                b.campata = it->second;
    for (std::size_t i = 0; i < membri.size(); ++i) {
        const TMembro& b = membri[i];
        std::vector<const TVetPointS*> ostacoli;
        for (int filo : {b.filo1, b.filo2})
            if (filo > 0)
                for (const auto& anello : colonne[static_cast<std::size_t>(filo)])
                    ostacoli.push_back(&anello);
        const std::size_t chiusi = ostacoli.size();
        for (int filo : {b.filo1, b.filo2}) {
            if (filo > 0)
                for (int j : alNodo[static_cast<std::size_t>(filo)])
                    if (static_cast<std::size_t>(j) != i)
                        ostacoli.push_back(&membri[static_cast<std::size_t>(j)].impronta);
        }
        const auto& r = b.impronta;
        if (r.size() != 4)
            continue;
        const std::string& liv = b.parete ? livPar : livTra;
        ImpronteMembri.push_back(r);
        if (b.parete) {
            TratteggiaParete(*this, i, membri, alNodo, colonne);
            ImprontePareti.push_back(r);
        }
        // The two faces, trimmed at the nodes.
        for (const auto& lato : {TSegmento{r[0].X, r[0].Y, r[1].X, r[1].Y}, TSegmento{r[3].X, r[3].Y, r[2].X, r[2].Y}})
            for (const auto& s : Ritaglia(lato, ostacoli, chiusi))
                ScriviLinea({}, liv, static_cast<float>(s.x1), static_cast<float>(s.y1), static_cast<float>(s.x2),
                            static_cast<float>(s.y2));
        // A free end (no other member, no column) is closed.
        const auto libero = [&](int filo) {
            return alNodo[static_cast<std::size_t>(filo)].size() == 1 && colonne[static_cast<std::size_t>(filo)].empty();
        };
        // The end of a piece off the grid lines: closed at a gap; where it
        // meets a narrower piece, the step of its faces down to that piece's.
        const auto fineDelPezzo = [&](bool inizio) {
            const TSegmento fine = inizio ? TSegmento{r[0].X, r[0].Y, r[3].X, r[3].Y} : TSegmento{r[1].X, r[1].Y, r[2].X, r[2].Y};
            const int j = pezzoAccanto(i, inizio);
            if (j < 0) {
                ScriviLinea({}, liv, static_cast<float>(fine.x1), static_cast<float>(fine.y1), static_cast<float>(fine.x2),
                            static_cast<float>(fine.y2));
                return;
            }
            const TMembro& q = membri[static_cast<std::size_t>(j)];
            if (q.larghezza >= b.larghezza - 0.01)
                return;
            // The pieces share the line's axis: the end less the narrower
            // piece's width about it.
            const double a = (1 - q.larghezza / b.larghezza) / 2;
            const double dx = fine.x2 - fine.x1, dy = fine.y2 - fine.y1;
            for (const auto& [da, al] : {std::pair{0.0, a}, std::pair{1 - a, 1.0}})
                ScriviLinea({}, liv, static_cast<float>(fine.x1 + da * dx), static_cast<float>(fine.y1 + da * dy),
                            static_cast<float>(fine.x1 + al * dx), static_cast<float>(fine.y1 + al * dy));
        };
        if (b.filo1 == 0)
            fineDelPezzo(true);
        else if (libero(b.filo1))
            ScriviLinea({}, liv, r[0].X, r[0].Y, r[3].X, r[3].Y);
        if (b.filo2 == 0)
            fineDelPezzo(false);
        else if (libero(b.filo2))
            ScriviLinea({}, liv, r[1].X, r[1].Y, r[2].X, r[2].Y);

        // The label along the axis, once per span; a split beam's once.
        if (b.pezzo) {
            if (std::find(traviEtichettate.begin(), traviEtichettate.end(), b.numero) != traviEtichettate.end())
                continue;
            traviEtichettate.push_back(b.numero);
        }
        double L = std::hypot(b.lx2 - b.lx1, b.ly2 - b.ly1);
        if (!b.parete && b.campata > 0) {
            if (static_cast<std::size_t>(b.campata) >= campataFatta.size())
                campataFatta.resize(static_cast<std::size_t>(b.campata) + 1, false);
            if (campataFatta[static_cast<std::size_t>(b.campata)])
                continue;
            campataFatta[static_cast<std::size_t>(b.campata)] = true;
            if (static_cast<std::size_t>(b.campata) <= campate.size()) {
                const auto& c = campate[static_cast<std::size_t>(b.campata - 1)];
                L = c.Luce - c.ConIn3D / 2 - c.ConFi3D / 2;
            }
        }
        std::string testo;
        if (o.Tra_Num)
            testo = (b.parete ? "P" : "T") + std::to_string(!b.parete && b.campata > 0 ? b.campata : b.numero);
        if (!b.parete) {
            const std::string sez = !b.testoSezioni.empty() ? b.testoSezioni
                                    : o.Tra_Sez == 0        ? std::to_string(b.sezione)
                                                            : TestoDimensioniSezione(b.sezione);
            testo += o.Tra_Num ? "(" + sez + ")" : sez;
            if (o.Tra_Num) {
                const auto linea = m.Travi.getTrave(b.numero, piano);
                const int muro = m.Muri.getNumMuroFF(linea.Filo1, linea.Filo2, piano);
                if (muro >= 1)
                    testo += " + P" + std::to_string(muro);
            }
        } else if (m.Travi.getNumTraveFF(b.filo1, b.filo2, piano) >= 1) {
            continue; // the beam on the wall carries the label
        } else {
            const std::string sp = "S=" + Intero(b.larghezza);
            testo += o.Tra_Num ? "(" + sp + ")" : sp;
        }
        if (o.Tra_Luce)
            testo += " L=" + Intero(L);
        const double dir = Riduci360(std::round(Direzione(b.lx1, b.ly1, b.lx2, b.ly2)));
        const auto xm = static_cast<float>((b.lx1 + b.lx2) / 2), ym = static_cast<float>((b.ly1 + b.ly2) / 2);
        if (ScriviTesto({}, testo, xm, ym, "CC", 12, static_cast<float>(RaddrizzaAngoloTesto(dir)), livTra) >= 0)
            EtichetteAste.push_back({testo, livTra, {xm, ym}, b.lx1, b.ly1, b.lx2, b.ly2});
    }
}

// ---- the members' labels kept clear of the other texts

namespace {

// A text's room on the plan: the rectangle of its height and of 0.8 of its
// height per character (wider than the letters of the fonts a CAD program
// prints them in), placed by its alignment and turned by its angle; its
// bounding box. Two texts meet when their rooms overlap: a label is moved
// clear of the whole room of the texts round it, not only of their inked
// letters, so that it still reads as a text of its own.
struct TRiquadroTesto {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Incontra(const TRiquadroTesto& q) const { return x0 < q.x1 && q.x0 < x1 && y0 < q.y1 && q.y0 < y1; }
    // Meets a convex polygon (a member's footprint): no axis of the
    // rectangle's or of the polygon's sides parts them.
    bool Incontra(const TVetPointS& poligono) const
    {
        if (poligono.size() < 3)
            return false;
        const double px[4] = {x0, x1, x1, x0}, py[4] = {y0, y0, y1, y1};
        const auto separa = [&](double ax, double ay) {
            double a0 = 1e300, a1 = -1e300, b0 = 1e300, b1 = -1e300;
            for (int k = 0; k < 4; ++k) {
                const double v = px[k] * ax + py[k] * ay;
                a0 = std::min(a0, v), a1 = std::max(a1, v);
            }
            for (const auto& q : poligono) {
                const double v = q.X * ax + q.Y * ay;
                b0 = std::min(b0, v), b1 = std::max(b1, v);
            }
            return a1 <= b0 || b1 <= a0;
        };
        if (separa(1, 0) || separa(0, 1))
            return false;
        for (std::size_t i = 0; i < poligono.size(); ++i) {
            const auto& a = poligono[i];
            const auto& b = poligono[(i + 1) % poligono.size()];
            if ((a.X != b.X || a.Y != b.Y) && separa(-(static_cast<double>(b.Y) - a.Y), static_cast<double>(b.X) - a.X))
                return false;
        }
        return true;
    }
};

double LarghezzaStimataTesto(const std::string& t, double h) { return 0.8 * h * static_cast<double>(CaratteriTestoDxf(t)); }

// The room of a text written at P with height h and angle a (degrees
// counter-clockwise), by its DXF alignment codes.
TRiquadroTesto RiquadroTesto(const std::string& testo, double px, double py, double h, double a, int allH, int allV)
{
    const double w = LarghezzaStimataTesto(testo, h);
    double u0 = 0, v0 = 0;
    if (allH == 1 || allH == 4)
        u0 = -w / 2;
    else if (allH == 2)
        u0 = -w;
    if (allV == 2 || (allH == 4 && allV == 0))
        v0 = -h / 2;
    else if (allV == 3)
        v0 = -h;
    const double c = std::cos(a * kPi / 180), s = std::sin(a * kPi / 180);
    TRiquadroTesto r{1e300, 1e300, -1e300, -1e300};
    for (const double u : {u0, u0 + w})
        for (const double v : {v0, v0 + h}) {
            const double x = px + u * c - v * s, y = py + u * s + v * c;
            r.x0 = std::min(r.x0, x), r.x1 = std::max(r.x1, x);
            r.y0 = std::min(r.y0, y), r.y1 = std::max(r.y1, y);
        }
    return r;
}

// Where a block's entities land: the insertion's scale, turn and place
// over the block's base point.
struct TPosaBlocco {
    double ox = 0, oy = 0, a = 0, sx = 1, sy = 1;
    vantor::TPointD Punto(const vantor::TPointD& p) const
    {
        const double c = std::cos(a * kPi / 180), s = std::sin(a * kPi / 180);
        const double x = p.X * sx, y = p.Y * sy;
        return {ox + x * c - y * s, oy + x * s + y * c};
    }
    TPosaBlocco Dentro(const vantor::DxfEntita& ins, const vantor::TPointD& base) const
    {
        // The insertion's own frame: its point, less the block's base.
        const vantor::TPointD p = Punto(ins.punti.empty() ? vantor::TPointD{0, 0} : ins.punti[0]);
        TPosaBlocco r;
        r.a = a + ins.rotazione;
        r.sx = sx * ins.scalaX, r.sy = sy * ins.scalaY;
        const double c = std::cos(r.a * kPi / 180), s = std::sin(r.a * kPi / 180);
        const double bx = base.X * r.sx, by = base.Y * r.sy;
        r.ox = p.X - (bx * c - by * s), r.oy = p.Y - (bx * s + by * c);
        return r;
    }
};

// The rooms of the texts of `entita` placed by `posa`, into `out`; the
// inserted blocks' own texts and the dimensions' figures too (nested up to
// 8 deep). `indici`, when given, gets for each room the index in `entita`
// of its text when it is a text of `entita` itself, else -1.
void RiquadriTesti(const vantor::DxfDisegno& d, const std::vector<vantor::DxfEntita>& entita, const TPosaBlocco& posa,
                   int profondita, std::vector<TRiquadroTesto>& out, std::vector<int>* indici)
{
    const auto testo = [&](const vantor::DxfEntita& e, int i) {
        const vantor::TPointD p = posa.Punto(e.punti[0]);
        out.push_back(RiquadroTesto(e.testo, p.X, p.Y, e.altezza * std::abs(posa.sy), e.rotazione + posa.a, e.allineaH,
                                    e.allineaV));
        if (indici)
            indici->push_back(i);
    };
    const auto lati = vantor::LatiFigureQuote(entita);
    for (std::size_t i = 0; i < entita.size(); ++i) {
        const auto& e = entita[i];
        if (e.tipo == vantor::DxfTipo::Testo && !e.punti.empty() && !e.testo.empty()) {
            testo(e, static_cast<int>(i));
        } else if (e.tipo == vantor::DxfTipo::Quota) {
            // The figure where the dimension writes it (its block's text).
            for (const auto& g : vantor::GeometriaQuota(e, false, false, lati[i]))
                if (g.tipo == vantor::DxfTipo::Testo && !g.punti.empty() && !g.testo.empty())
                    testo(g, -1);
        } else if (e.tipo == vantor::DxfTipo::Inserto && profondita < 8) {
            if (const auto* b = d.TrovaBlocco(e.blocco)) {
                RiquadriTesti(d, b->entita, posa.Dentro(e, b->base), profondita + 1, out, nullptr);
                if (indici)
                    indici->resize(out.size(), -1);
            }
        }
    }
}

// The rooms of every text of the plan, blocks included, and for each
// model-space entity the room of its text (-1 when it has none).
std::vector<int> StanzeTestiPianta(const vantor::DxfDisegno& d, std::vector<TRiquadroTesto>& riquadri)
{
    std::vector<int> indici; // the model-space text of each room, or -1
    RiquadriTesti(d, d.entita, {}, 0, riquadri, &indici);
    std::vector<int> stanzaDi(d.entita.size(), -1);
    for (std::size_t k = 0; k < indici.size(); ++k)
        if (indici[k] >= 0)
            stanzaDi[static_cast<std::size_t>(indici[k])] = static_cast<int>(k);
    return stanzaDi;
}

} // namespace

void TCarpenteria::LiberaEtichetteAste()
{
    if (EtichetteAste.empty())
        return;
    auto& d = DXFReader1.Disegno();
    std::vector<TRiquadroTesto> riquadri;
    const std::vector<int> stanzaDi = StanzeTestiPianta(d, riquadri);
    for (const auto& l : EtichetteAste) {
        // The label as written (a later step may have removed or moved it).
        int ie = -1;
        for (std::size_t i = 0; i < d.entita.size() && ie < 0; ++i) {
            const auto& e = d.entita[i];
            if (e.tipo == vantor::DxfTipo::Testo && e.layer == l.Livello && e.testo == l.Testo && !e.punti.empty() &&
                std::abs(e.punti[0].X - l.Punto.X) < 1e-3 && std::abs(e.punti[0].Y - l.Punto.Y) < 1e-3)
                ie = static_cast<int>(i);
        }
        if (ie < 0 || stanzaDi[static_cast<std::size_t>(ie)] < 0)
            continue;
        auto& e = d.entita[static_cast<std::size_t>(ie)];
        const std::size_t io = static_cast<std::size_t>(stanzaDi[static_cast<std::size_t>(ie)]);
        const auto libera = [&](TRiquadroTesto r) {
            r.x0 -= l.Margine, r.y0 -= l.Margine, r.x1 += l.Margine, r.y1 += l.Margine;
            for (std::size_t k = 0; k < riquadri.size(); ++k)
                if (k != io && r.Incontra(riquadri[k]))
                    return false;
            return true;
        };
        const auto riquadro = [&](double x, double y) {
            return RiquadroTesto(e.testo, x, y, e.altezza, e.rotazione, e.allineaH, e.allineaV);
        };
        const double x0 = e.punti[0].X, y0 = e.punti[0].Y;
        if (libera(riquadro(x0, y0)))
            continue;
        // Along the member's axis, by whole centimetres either way, as far
        // as the label still lies wholly on the member.
        const double L = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        if (L <= 0)
            continue;
        const double ux = (l.x2 - l.x1) / L, uy = (l.y2 - l.y1) / L;
        const double corsa = L / 2 - LarghezzaStimataTesto(e.testo, e.altezza) / 2;
        for (int t = 1; t <= corsa; ++t) {
            bool fatto = false;
            for (const int verso : {1, -1}) {
                const double x = x0 + verso * t * ux, y = y0 + verso * t * uy;
                const auto r = riquadro(x, y);
                if (libera(r)) {
                    e.punti[0] = {x, y};
                    riquadri[io] = r;
                    fatto = true;
                    break;
                }
            }
            if (fatto)
                break;
        }
    }
}

void TCarpenteria::LiberaTestiPlatee()
{
    if (TestiPlatee.empty())
        return;
    auto& d = DXFReader1.Disegno();
    std::vector<TRiquadroTesto> riquadri;
    const std::vector<int> stanzaDi = StanzeTestiPianta(d, riquadri);
    // The columns' outlines on the plan: a raft's labels read off them too.
    std::vector<std::array<double, 4>> pilastri;
    const std::string livPil = Livello(checkdata::GDL_liv_pil);
    for (const auto& e : d.entita)
        if (e.tipo == vantor::DxfTipo::Polilinea && e.layer == livPil && e.punti.size() >= 3) {
            std::array<double, 4> o{1e300, 1e300, -1e300, -1e300};
            for (const auto& q : e.punti)
                o = {std::min(o[0], q.X), std::min(o[1], q.Y), std::max(o[2], q.X), std::max(o[3], q.Y)};
            pilastri.push_back(o);
        }
    for (const auto& g : TestiPlatee) {
        // The group's texts as written (a later step may have removed one)
        // and their rooms.
        std::vector<std::size_t> entita, stanze;
        for (const auto& [testo, livello, punto] : g.Testi)
            for (std::size_t i = 0; i < d.entita.size(); ++i) {
                const auto& e = d.entita[i];
                if (e.tipo == vantor::DxfTipo::Testo && e.layer == livello && e.testo == testo && !e.punti.empty() &&
                    std::abs(e.punti[0].X - punto.X) < 1e-3 && std::abs(e.punti[0].Y - punto.Y) < 1e-3 &&
                    stanzaDi[i] >= 0 && std::find(entita.begin(), entita.end(), i) == entita.end()) {
                    entita.push_back(i);
                    stanze.push_back(static_cast<std::size_t>(stanzaDi[i]));
                    break;
                }
            }
        if (entita.empty())
            continue;
        // Free: each room, grown by a quarter of its text's height, meets
        // no room but the group's own, none of its symbols, no column and
        // no beam or wall footprint.
        const auto libera = [&](double dx, double dy) {
            for (std::size_t j = 0; j < stanze.size(); ++j) {
                const double m = d.entita[entita[j]].altezza / 4;
                TRiquadroTesto r = riquadri[stanze[j]];
                r.x0 += dx - m, r.x1 += dx + m, r.y0 += dy - m, r.y1 += dy + m;
                for (std::size_t k = 0; k < riquadri.size(); ++k)
                    if (std::find(stanze.begin(), stanze.end(), k) == stanze.end() && r.Incontra(riquadri[k]))
                        return false;
                for (const std::vector<std::array<double, 4>>* ostacoli : {&g.Ostacoli, &std::as_const(pilastri)})
                    for (const auto& o : *ostacoli)
                        if (r.Incontra({o[0], o[1], o[2], o[3]}))
                            return false;
                // Nor a beam or a wall standing on the raft: its faces ran
                // through the texts.
                for (const auto& o : ImpronteMembri)
                    if (r.Incontra(o))
                        return false;
            }
            return true;
        };
        if (libera(0, 0))
            continue;
        // Across the texts first (along axis 2), then along them.
        const double vx = -g.uy, vy = g.ux;
        const std::array<std::array<double, 2>, 4> versi{{{vx, vy}, {-vx, -vy}, {g.ux, g.uy}, {-g.ux, -g.uy}}};
        for (int t = 1; t <= g.Corsa; ++t) {
            bool fatto = false;
            for (const auto& v : versi) {
                const double dx = v[0] * t, dy = v[1] * t;
                if (!libera(dx, dy))
                    continue;
                for (std::size_t j = 0; j < entita.size(); ++j) {
                    for (auto& q : d.entita[entita[j]].punti)
                        q = {q.X + dx, q.Y + dy};
                    auto& r = riquadri[stanze[j]];
                    r.x0 += dx, r.x1 += dx, r.y0 += dy, r.y1 += dy;
                }
                fatto = true;
                break;
            }
            if (fatto)
                break;
        }
    }
}

// ---- plinths

void TCarpenteria::DisegnaPlinti()
{
    const auto& m = InputMovra;
    const std::string liv = Livello(checkdata::GDL_liv_pli);
    // The plinth's centre and axes: it turns with its grid line; its centre
    // lies off the grid point by the eccentricities, in the plinth's axes.
    struct TAssi {
        double cx, cy, cs, sn;
        TPointS Punto(double x, double y) const
        {
            return {static_cast<float>(cx + x * cs - y * sn), static_cast<float>(cy + x * sn + y * cs)};
        }
    };
    const auto assi = [&](int n) {
        const auto pl = m.Plinti.getPlinto(n, PianoCorrente);
        const auto f = m.FiliFissi.getFilo(n);
        const double a = (f.Angolo + pl.Rotazione) * kPi / 180.0, cs = std::cos(a), sn = std::sin(a);
        return TAssi{f.X - (pl.EccX * cs - pl.EccY * sn), f.Y - (pl.EccX * sn + pl.EccY * cs), cs, sn};
    };
    for (int n = 1; n <= m.FiliFissi.numFili(); ++n) {
        const int t = TipoPlintoSuFilo(m, n, PianoCorrente);
        if (t < 1 || t > m.EditorTipologiePlinti.numTipi())
            continue;
        const auto& tp = m.EditorTipologiePlinti.getTipo(t);
        const TAssi g = assi(n);
        const double bx = tp.B / 2, by = tp.L / 2;
        if (bx <= 0 || by <= 0)
            continue;
        ScriviPolilinee({}, {{g.Punto(-bx, -by), g.Punto(bx, -by), g.Punto(bx, by), g.Punto(-bx, by)}}, 1, liv, 0,
                        2, 10.0);
    }
    // The piles of the pile caps: their layout is the plinth checks' (the
    // ".Plinti" records of this project), the diameter the plinth type's.
    for (const auto& p : PaliPiano())
        ScriviCerchio({}, liv, p.p.X, p.p.Y, p.r);
}

// ---- dimensions and title

namespace {

// One dimension chain: its points along a line beside the plan, and per gap
// the element behind it (beam > 0, wall or slab mesh < 0, 0 none).
struct TCatenaQuote {
    std::vector<TPointS> punti;
    std::vector<int> elementi;
};

// Where the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) cross, within
// both; false when they do not (or are parallel).
bool IncrociaSegmenti(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4,
                      double& x, double& y)
{
    const double dx = x2 - x1, dy = y2 - y1, ex = x4 - x3, ey = y4 - y3;
    const double den = dx * ey - dy * ex;
    if (std::abs(den) < 1e-12)
        return false;
    const double u = ((x3 - x1) * ey - (y3 - y1) * ex) / den;
    const double v = ((x3 - x1) * dy - (y3 - y1) * dx) / den;
    if (u < -1e-9 || u > 1 + 1e-9 || v < -1e-9 || v > 1 + 1e-9)
        return false;
    x = x1 + u * dx, y = y1 + u * dy;
    return true;
}

} // namespace

void TCarpenteria::DisegnaQuote()
{
    const auto& m = InputMovra;
    const int nF = m.FiliFissi.numFili();
    if (nF <= 1)
        return;
    MisuraEstremi();
    const std::string liv = Livello(checkdata::GDL_LIV_QUOTE);
    if (FiliFissiUsati.size() < static_cast<std::size_t>(nF + 1))
        FiliFissiUsati.resize(static_cast<std::size_t>(nF + 1), false);
    const double R = std::hypot(Jqxmax - Jqxmin, Jqymax - Jqymin);
    const int piano = PianoCorrente;

    // The marked grid lines projected on the chain's line (x given: a
    // vertical chain at that x), repeated points (within 1) once, sorted
    // left to right or bottom to top.
    const auto RaccogliFiliQuota = [&](bool XDato, bool YDato, double X, double Y) {
        TCatenaQuote c;
        for (int n = 1; n <= nF; ++n)
            if (FiliFissiUsati[static_cast<std::size_t>(n)]) {
                const auto f = m.FiliFissi.getFilo(n);
                c.punti.push_back({static_cast<float>(XDato ? X : f.X), static_cast<float>(YDato ? Y : f.Y)});
            }
        std::sort(c.punti.begin(), c.punti.end(), [&](const TPointS& p, const TPointS& q) {
            return XDato ? p.Y < q.Y : p.X < q.X;
        });
        std::vector<TPointS> u;
        for (const auto& p : c.punti)
            if (u.empty() || std::hypot(p.X - u.back().X, p.Y - u.back().Y) > 1.0)
                u.push_back(p);
        c.punti = u;
        return c;
    };
    // The element whose segment the ray from M to P crosses first.
    const auto ElementoPiuVicino = [&](double px, double py, double mx, double my) {
        double migliore = std::numeric_limits<float>::max();
        int elemento = 0;
        const auto ProvaIntersezioneElemento = [&](int numero, int f1, int f2) {
            if (f1 < 1 || f2 < 1 || f1 > nF || f2 > nF)
                return;
            const auto a = m.FiliFissi.getFilo(f1), b = m.FiliFissi.getFilo(f2);
            double x = 0, y = 0;
            if (!IncrociaSegmenti(mx, my, px, py, a.X, a.Y, b.X, b.Y, x, y))
                return;
            const double d = std::hypot(x - mx, y - my);
            if (d < migliore) {
                migliore = d;
                elemento = numero;
            }
        };
        for (int n = 1; n <= m.Travi.numElementi(piano); ++n) {
            const auto t = m.Travi.getTrave(n, piano);
            if (t.Sezione > 0)
                ProvaIntersezioneElemento(n, t.Filo1, t.Filo2);
        }
        for (int n = 1; n <= m.Muri.numElementi(piano); ++n) {
            const auto w = m.Muri.getMuro(n, piano);
            ProvaIntersezioneElemento(-n, w.Filo1, w.Filo2);
        }
        for (int n = 1; n <= m.SolaiMaglie.numElementi(piano); ++n) {
            const auto w = m.SolaiMaglie.getMaglia(n, piano);
            const int k = std::min<int>(w.NumVertici, nubrel::TSol::MaxVertici);
            for (int i = 1; i <= k; ++i)
                ProvaIntersezioneElemento(-n, w.Vertici[i], w.Vertici[i % k + 1]);
        }
        return elemento;
    };
    // Per gap: the element met from its mid-point towards the plan.
    const auto IdentificaElementiQuota = [&](TCatenaQuote& c, double angolo) {
        c.elementi.assign(c.punti.size(), 0);
        const double a = angolo * kPi / 180;
        for (std::size_t i = 0; i + 1 < c.punti.size(); ++i) {
            const double mx = (c.punti[i].X + c.punti[i + 1].X) / 2.0, my = (c.punti[i].Y + c.punti[i + 1].Y) / 2.0;
            c.elementi[i] = ElementoPiuVicino(mx + R * std::cos(a), my + R * std::sin(a), mx, my);
        }
    };
    // A gap with nothing behind it joins the gap before it; at the ends it
    // is dropped.
    const auto EliminaIntervalliVuoti = [](TCatenaQuote& c) {
        while (c.punti.size() >= 2 && c.elementi[c.punti.size() - 2] == 0) {
            c.punti.pop_back();
            c.elementi.pop_back();
            c.elementi.back() = 0;
        }
        for (;;) {
            std::size_t j = 0;
            while (j + 1 < c.punti.size() && c.elementi[j] != 0)
                ++j;
            if (j + 1 >= c.punti.size())
                break;
            c.punti.erase(c.punti.begin() + static_cast<std::ptrdiff_t>(j));
            c.elementi.erase(c.elementi.begin() + static_cast<std::ptrdiff_t>(j));
        }
    };
    // Gaps facing the same element, or beams of the same span, make one
    // dimension.
    std::map<int, int> campataDellAsta;
    for (int n = 1; n <= m.Travi.numElementi(piano); ++n) {
        const auto t = m.Travi.getTrave(n, piano);
        if (t.NumAsta >= 1 && t.NumAsta <= m.GestioneAste.numElementi(piano))
            campataDellAsta[n] = m.GestioneAste.getAsta1(piano, t.NumAsta).Campata;
    }
    const auto chiave = [&](int e) {
        if (e <= 0)
            return 0;
        const auto it = campataDellAsta.find(e);
        return it == campataDellAsta.end() ? 0 : it->second;
    };
    const auto UnisciIntervalliElemento = [&](TCatenaQuote& c) {
        for (bool unito = true; unito;) {
            unito = false;
            const std::size_t g = c.punti.size() >= 2 ? c.punti.size() - 1 : 0;
            for (std::size_t i = 0; i < g && !unito; ++i)
                for (std::size_t j = i + 1; j < g && !unito; ++j) {
                    const int ki = chiave(c.elementi[i]), kj = chiave(c.elementi[j]);
                    if (c.elementi[i] == c.elementi[j] || (ki != 0 && ki == kj)) {
                        c.punti.erase(c.punti.begin() + static_cast<std::ptrdiff_t>(j));
                        c.elementi.erase(c.elementi.begin() + static_cast<std::ptrdiff_t>(j));
                        unito = true;
                    }
                }
        }
    };
    // Ticks and running distances at the points (ticks towards `dir`), one
    // dimension per gap.
    const auto DisegnaCatenaQuote = [&](const TCatenaQuote& c, double dir, double angoloTesto) {
        const double cd = std::cos(dir * kPi / 180), sd = std::sin(dir * kPi / 180);
        double totale = 0;
        bool allungato = false;
        for (std::size_t i = 0; i < c.punti.size(); ++i) {
            const auto& p = c.punti[i];
            const double d = i == 0 ? 0 : std::hypot(p.X - c.punti[i - 1].X, p.Y - c.punti[i - 1].Y);
            double L = 10;
            if (i > 0 && d <= 15 && !allungato) {
                L = 50;
                allungato = true;
            } else {
                allungato = false;
            }
            ScriviLinea({}, liv, static_cast<float>(p.X - 10 * cd), static_cast<float>(p.Y - 10 * sd),
                        static_cast<float>(p.X + L * cd), static_cast<float>(p.Y + L * sd));
            totale += d;
            ScriviTesto({}, InteroPari(totale), static_cast<float>(p.X + (L + 7) * cd),
                        static_cast<float>(p.Y + (L + 7) * sd), "LC", 14, static_cast<float>(angoloTesto), liv,
                        "STANDARD2");
        }
        for (std::size_t i = 0; i + 1 < c.punti.size(); ++i) {
            const auto &a = c.punti[i], &b = c.punti[i + 1];
            ScriviQuota({}, 1, a.X, a.Y, b.X, b.Y, 15, liv, 0, Intero(std::hypot(b.X - a.X, b.Y - a.Y)), 10);
        }
    };
    const bool perimetro = CarpentOpz.Opz.TipoQuotePerimetro == 1;
    struct TLato {
        bool XDato, YDato;
        double X, Y;
        double versoPianta; // the element search, towards the plan
        double tacche;      // the ticks
        double testo;       // the texts' angle
        bool sempre;
    };
    const double xmax = Jqxmax, ymax = Jqymax, xmin = Jqxmin, ymin = Jqymin;
    // Above and right the ticks point away from the plan, below and left
    // towards it; the texts of the horizontal chains stand vertical.
    const TLato lati[4] = {{false, true, 0, ymax + 70, 270, 90, 90, true},
                           {false, true, 0, ymin - 70, 90, 90, 90, false},
                           {true, false, xmax + 70, 0, 180, 0, 0, true},
                           {true, false, xmin - 70, 0, 0, 0, 0, false}};
    for (const auto& l : lati) {
        if (!l.sempre && !perimetro)
            continue;
        TCatenaQuote c = RaccogliFiliQuota(l.XDato, l.YDato, l.X, l.Y);
        if (c.punti.empty())
            continue;
        IdentificaElementiQuota(c, l.versoPianta);
        if (perimetro) {
            EliminaIntervalliVuoti(c);
            UnisciIntervalliElemento(c);
        }
        DisegnaCatenaQuote(c, l.tacche, l.testo);
    }
}

void TCarpenteria::DisegnaIntestazione()
{
    if (InputMovra.FiliFissi.numFili() <= 1 || !MisuraEstremi())
        return;
    std::string t = "Carpenteria " + InputMovra.DatiGenModello.getNomePiano(PianoCorrente) + " (Scala " +
                    Scala.ScalaDiStampa + ")";
    ScriviTesto({}, t, static_cast<float>(Jqxmin), static_cast<float>(Jqymax + 70 + 30), "LC", 25, 0,
                Livello(checkdata::GDL_LIV_TITOLI));
    if (!VerificheDisponibili()) {
        // The reinforcement steps read the check results: said, not left out silently.
        ScriviTesto({}, "Calcolo e verifiche non eseguiti: armature di solai, balconi e platee non disegnate",
                    static_cast<float>(Jqxmin), static_cast<float>(Jqymax + 70), "LC", 12, 0,
                    Livello(checkdata::GDL_LIV_TITOLI));
    }
}

} // namespace drawings::carpenterie
