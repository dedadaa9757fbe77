// The 2D drawing control; see the header.
#include "platform/vantor/Inputgr.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/vantor/Errori.h"
#include "platform/vantor/Formato.h"

namespace vantor {

// ---------------------------------------------------------------------------
// Surface over a rasteriser

namespace {

// Dash and gap of a dashed and a dotted stroke, in pixels.
constexpr double Trattino = 6, VuotoTrattino = 4, Punto = 1.5, VuotoPunto = 3;

void SegmentoTratteggiato(IRasterizzatore& r, const TPointD& a, const TPointD& b, TStileLinea stile)
{
    const double l = std::hypot(b.X - a.X, b.Y - a.Y);
    if (!(l > 0))
        return;
    const double pieno = stile == TStileLinea::Punteggiata ? Punto : Trattino;
    const double passo = pieno + (stile == TStileLinea::Punteggiata ? VuotoPunto : VuotoTrattino);
    const double ux = (b.X - a.X) / l, uy = (b.Y - a.Y) / l;
    for (double s = 0; s < l; s += passo) {
        const double e = std::min(l, s + pieno);
        r.Linea(a.X + ux * s, a.Y + uy * s, a.X + ux * e, a.Y + uy * e);
    }
}

void Contorno(IRasterizzatore& r, const std::vector<TPointD>& p, bool chiuso, double spessore, TColor colore,
              TStileLinea stile)
{
    if (stile == TStileLinea::Nessuna || !(spessore > 0) || p.size() < 2)
        return;
    r.Penna(colore, spessore);
    if (stile == TStileLinea::Continua) {
        r.Polilinea(p, chiuso);
        return;
    }
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        SegmentoTratteggiato(r, p[i], p[i + 1], stile);
    if (chiuso)
        SegmentoTratteggiato(r, p.back(), p.front(), stile);
}

// The x where the horizontal y = yy crosses the polygon's sides, sorted.
std::vector<double> Attraversamenti(const std::vector<TPointD>& p, double yy)
{
    std::vector<double> xs;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const TPointD& a = p[i];
        const TPointD& b = p[(i + 1) % p.size()];
        if ((a.Y <= yy && b.Y > yy) || (b.Y <= yy && a.Y > yy))
            xs.push_back(a.X + (yy - a.Y) * (b.X - a.X) / (b.Y - a.Y));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

// A hatch of lines at `angolo` degrees, 8 pixels apart, inside the polygon
// (even-odd): the polygon turned so the lines run horizontal, cut along
// them, and the pieces turned back.
void Tratteggio(IRasterizzatore& r, const std::vector<TPointD>& p, TColor colore, double angolo)
{
    if (p.size() < 3)
        return;
    const double a = angolo * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    std::vector<TPointD> q;
    q.reserve(p.size());
    double y1 = 1e300, y2 = -1e300;
    for (const auto& v : p) {
        // Into the frame of the lines (y downward: the angle as seen).
        q.push_back({v.X * c - v.Y * s, v.X * s + v.Y * c});
        y1 = std::min(y1, q.back().Y);
        y2 = std::max(y2, q.back().Y);
    }
    constexpr double passo = 8;
    r.Penna(colore, 1);
    for (double yy = std::floor(y1 / passo) * passo + passo / 2; yy < y2; yy += passo) {
        const auto xs = Attraversamenti(q, yy);
        for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
            auto indietro = [&](double x) { return TPointD{x * c + yy * s, -x * s + yy * c}; };
            const TPointD A = indietro(xs[k]), B = indietro(xs[k + 1]);
            r.Linea(A.X, A.Y, B.X, B.Y);
        }
    }
}

void Riempimento(IRasterizzatore& r, const std::vector<TPointD>& p, TColor riempimento, TStileRiempimento pennello)
{
    switch (pennello) {
    case TStileRiempimento::Vuoto: break;
    case TStileRiempimento::Pieno: r.Riempi(p, riempimento); break;
    case TStileRiempimento::Diagonale: Tratteggio(r, p, riempimento, 45); break;
    case TStileRiempimento::Incrociato:
        Tratteggio(r, p, riempimento, 45);
        Tratteggio(r, p, riempimento, -45);
        break;
    case TStileRiempimento::Orizzontale: Tratteggio(r, p, riempimento, 0); break;
    case TStileRiempimento::Verticale: Tratteggio(r, p, riempimento, 90); break;
    case TStileRiempimento::DiagonaleInversa: Tratteggio(r, p, riempimento, -45); break;
    case TStileRiempimento::Croce:
        Tratteggio(r, p, riempimento, 0);
        Tratteggio(r, p, riempimento, 90);
        break;
    }
}

} // namespace

TSuperficieRaster::TSuperficieRaster(IRasterizzatore& r, std::function<double(const std::string&, double)> larghezza)
    : r_(r), larghezza_(std::move(larghezza))
{
}

void TSuperficieRaster::Linea(const TPointD& a, const TPointD& b, double spessore, TColor colore, TStileLinea stile)
{
    if (stile == TStileLinea::Nessuna || !(spessore > 0))
        return;
    r_.Penna(colore, spessore);
    if (stile == TStileLinea::Continua)
        r_.Linea(a.X, a.Y, b.X, b.Y);
    else
        SegmentoTratteggiato(r_, a, b, stile);
}

void TSuperficieRaster::Poligono(const std::vector<TPointD>& punti, bool chiuso, double spessore, TColor colore,
                                 TStileLinea stile, TColor riempimento, TStileRiempimento pennello)
{
    if (chiuso)
        Riempimento(r_, punti, riempimento, pennello);
    Contorno(r_, punti, chiuso, spessore, colore, stile);
}

void TSuperficieRaster::Cerchio(const TPointD& c, double raggio, double spessore, TColor colore, TStileLinea stile,
                                TColor riempimento, TStileRiempimento pennello)
{
    if (!(raggio > 0))
        return;
    // Sides of about two pixels, at least 16.
    const int n = std::clamp(static_cast<int>(std::ceil(2 * std::numbers::pi * raggio / 2)), 16, 720);
    std::vector<TPointD> p;
    p.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double a = 2 * std::numbers::pi * k / n;
        p.push_back({c.X + raggio * std::cos(a), c.Y - raggio * std::sin(a)});
    }
    Riempimento(r_, p, riempimento, pennello);
    if (stile == TStileLinea::Continua && spessore > 0) {
        r_.Penna(colore, spessore);
        r_.Arco(c.X, c.Y, raggio, 0, 360);
    } else {
        Contorno(r_, p, true, spessore, colore, stile);
    }
}

// The rasteriser's own text is 10 pixels high.
constexpr double AltezzaPropria = 10;

void TSuperficieRaster::Testo(const TPointD& p, const std::string& testo, double altezza, double angolo,
                              TColor colore)
{
    if (altezza > 0)
        r_.Testo(p.X, p.Y, testo, altezza, angolo, colore);
    else
        r_.Testo(p.X, p.Y - AltezzaPropria, testo, AltezzaPropria, angolo, colore);
}

double TSuperficieRaster::LarghezzaTesto(const std::string& testo, double altezza) const
{
    if (!(altezza > 0))
        altezza = AltezzaPropria;
    return larghezza_ ? larghezza_(testo, altezza) : 0.6 * altezza * static_cast<double>(testo.size());
}

// ---------------------------------------------------------------------------
// Helpers

bool Ingombro2D(const std::vector<TPointD>& punti, double& MinX, double& MinY, double& MaxX, double& MaxY)
{
    if (punti.empty())
        return false;
    MinX = MaxX = punti[0].X;
    MinY = MaxY = punti[0].Y;
    for (const auto& p : punti) {
        MinX = std::min(MinX, p.X);
        MaxX = std::max(MaxX, p.X);
        MinY = std::min(MinY, p.Y);
        MaxY = std::max(MaxY, p.Y);
    }
    return true;
}

std::string floatS(double v, int decimali) { return FloatToStrF(v, TFloatFormat::ffFixed, 15, decimali); }

// ---------------------------------------------------------------------------
// Control

TInputGr::TInputGr(int larghezza, int altezza) : larghezza_(std::max(0, larghezza)), altezza_(std::max(0, altezza)) {}

void TInputGr::Dimensioni(int larghezza, int altezza)
{
    larghezza = std::max(0, larghezza);
    altezza = std::max(0, altezza);
    if (larghezza != larghezza_ || altezza != altezza_)
        adattata_ = false;
    larghezza_ = larghezza;
    altezza_ = altezza;
}

void TInputGr::Margini(double pixel, double relativo) { Margini(pixel, pixel, pixel, pixel, relativo); }

void TInputGr::Margini(double sinistra, double alto, double destra, double basso, double relativo)
{
    sinistra_ = std::max(0.0, sinistra);
    alto_ = std::max(0.0, alto);
    destra_ = std::max(0.0, destra);
    basso_ = std::max(0.0, basso);
    margineRelativo_ = std::max(0.0, relativo);
}

void TInputGr::CalcolaScala(double MinX, double MinY, double MaxX, double MaxY)
{
    const double dx = std::max(MaxX - MinX, 1e-6), dy = std::max(MaxY - MinY, 1e-6);
    // A side of no length grows about its middle.
    const double ax = (dx - (MaxX - MinX)) / 2, ay = (dy - (MaxY - MinY)) / 2;
    const double w = dx * (1 + 2 * margineRelativo_), h = dy * (1 + 2 * margineRelativo_);
    const double x1 = MinX - ax - dx * margineRelativo_, y2 = MaxY + ay + dy * margineRelativo_;
    const double s = std::min((larghezza_ - (sinistra_ + destra_)) / w, (altezza_ - (alto_ + basso_)) / h);
    // A point alone keeps the scale there was, centred; a control too small
    // for its margins keeps a scale that draws.
    // The middle of the area within the margins is the middle of the
    // control moved by half the difference of opposite margins.
    const double mx = (sinistra_ - destra_) / 2, my = (alto_ - basso_) / 2;
    if (!(MaxX - MinX >= 1e-6) && !(MaxY - MinY >= 1e-6)) {
        x0_ = larghezza_ / 2.0 + mx - (MinX + MaxX) / 2 * scala_;
        y0_ = altezza_ / 2.0 + my + (MinY + MaxY) / 2 * scala_;
        adattata_ = true;
        return;
    }
    scala_ = s > 0 ? s : 1e-6;
    x0_ = (larghezza_ - w * scala_) / 2 + mx - x1 * scala_;
    y0_ = (altezza_ - h * scala_) / 2 + my + y2 * scala_;
    adattata_ = true;
}

bool TInputGr::AdattaEstensione()
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!OnIngDis || larghezza_ < 1 || altezza_ < 1 || !OnIngDis(x1, y1, x2, y2))
        return false;
    if (!(x2 >= x1) || !(y2 >= y1) || !std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(y1) ||
        !std::isfinite(y2))
        return false;
    CalcolaScala(x1, y1, x2, y2);
    return true;
}

int TInputGr::ConvDisToVidX(double x) const { return static_cast<int>(std::lround(ConvDisToVid(x, 0).X)); }
int TInputGr::ConvDisToVidY(double y) const { return static_cast<int>(std::lround(ConvDisToVid(0, y).Y)); }

void TInputGr::Zoom(double fattore, double px, double py)
{
    if (!(fattore > 0) || !std::isfinite(fattore))
        return;
    const TPointD p = ConvVidToDis(px, py);
    scala_ *= fattore;
    x0_ = px - p.X * scala_;
    y0_ = py + p.Y * scala_;
}

void TInputGr::Sposta(double dx, double dy)
{
    x0_ += dx;
    y0_ += dy;
}

void TInputGr::setFunzInput(TFunzioneInput f)
{
    funz_ = f;
    ++generazione_;
    punti_.clear();
}

void TInputGr::setPuntiInput(int n)
{
    nPunti_ = std::max(0, n);
    ++generazione_;
    punti_.clear();
}

void TInputGr::Premi(double px, double py, TPulsanteInputGr pulsante) { PremiDis(ConvVidToDis(px, py), pulsante); }

void TInputGr::PremiDis(const TPointD& p, TPulsanteInputGr pulsante)
{
    cursore_ = p;
    switch (funz_) {
    case TFunzioneInput::Nessuna: return;
    case TFunzioneInput::Selezione:
        if (OnElemSelez)
            OnElemSelez(p.X, p.Y, pulsante);
        return;
    case TFunzioneInput::InputPunti: break;
    }
    if (pulsante == TPulsanteInputGr::Sinistro)
        punti_.push_back(p);
    const bool fine = pulsante == TPulsanteInputGr::Destro ? !punti_.empty()
                                                           : nPunti_ > 0 && static_cast<int>(punti_.size()) >= nPunti_;
    if (!fine)
        return;
    const auto punti = std::move(punti_);
    punti_.clear();
    bool esce = true;
    const unsigned g = generazione_;
    if (OnElemInput)
        OnElemInput(punti, esce);
    if (esce && g == generazione_)
        funz_ = TFunzioneInput::Nessuna;
}

void TInputGr::Muovi(double px, double py)
{
    cursore_ = ConvVidToDis(px, py);
    if (OnMouseMove)
        OnMouseMove(cursore_.X, cursore_.Y, px, py);
}

void TInputGr::MuoviDis(const TPointD& p)
{
    cursore_ = p;
    if (OnMouseMove) {
        const TPointD v = ConvDisToVid(p.X, p.Y);
        OnMouseMove(p.X, p.Y, v.X, v.Y);
    }
}

void TInputGr::Ridisegna(ISuperficieInputGr& s)
{
    if (!adattata_)
        AdattaEstensione();
    Disegna(s, OnPaint);
}

void TInputGr::Disegna(ISuperficieInputGr& s, const std::function<void(TInputGr&)>& f)
{
    ISuperficieInputGr* prima = sup_;
    sup_ = &s;
    struct Ripristina {
        ISuperficieInputGr*& p;
        ISuperficieInputGr* v;
        ~Ripristina() { p = v; }
    } r{sup_, prima};
    if (f)
        f(*this);
}

void TInputGr::DisLinea(double x1, double y1, double x2, double y2, double spessore, TColor colore, TStileLinea stile)
{
    if (sup_)
        sup_->Linea(ConvDisToVid(x1, y1), ConvDisToVid(x2, y2), spessore, colore, stile);
}

void TInputGr::DisPolyLinea(const std::vector<TPointD>& punti, bool chiusa, double spessore, TColor colore,
                            TStileLinea stile, TColor riempimento, TStileRiempimento pennello)
{
    if (!sup_ || punti.empty())
        return;
    std::vector<TPointD> p;
    p.reserve(punti.size());
    for (const auto& q : punti)
        p.push_back(ConvDisToVid(q.X, q.Y));
    sup_->Poligono(p, chiusa, spessore, colore, stile, riempimento, pennello);
}

void TInputGr::DisRettangolo(double x1, double y1, double x2, double y2, double spessore, TColor colore,
                             TStileRiempimento pennello, TColor riempimento)
{
    if (sup_)
        sup_->Rettangolo(ConvDisToVid(x1, y1), ConvDisToVid(x2, y2), spessore, colore, riempimento, pennello);
}

void TInputGr::DisCerchio(double x, double y, double raggio, double spessore, TColor colore, TColor riempimento,
                          TStileRiempimento pennello, TStileLinea stile)
{
    if (sup_)
        sup_->Cerchio(ConvDisToVid(x, y), raggio * scala_, spessore, colore, stile, riempimento, pennello);
}

void TInputGr::DisTestoPixel(double x, double y, const std::string& testo, char allineamento, double altezzaPx,
                             TColor colore)
{
    if (!sup_)
        return;
    const auto p = ConvDisToVid(x, y);
    const double w = sup_->LarghezzaTesto(testo, altezzaPx);
    const double sx = allineamento == 'C' ? p.X - w / 2 : allineamento == 'R' ? p.X - w : p.X;
    sup_->Testo({sx, p.Y - altezzaPx}, testo, altezzaPx, 0, colore);
}

void TInputGr::DisTesto(double x, double y, const std::string& testo, char allineamento, double altezza,
                        double angolo, TColor colore)
{
    if (!sup_)
        return;
    const double h = altezza * scala_;
    if (angolo == 0) {
        DisTestoPixel(x, y, testo, allineamento, h, colore);
        return;
    }
    // Turned about its baseline's start: the alignment moves that start
    // back along the baseline.
    const auto p = ConvDisToVid(x, y);
    const double w = sup_->LarghezzaTesto(testo, h);
    const double d = allineamento == 'C' ? w / 2 : allineamento == 'R' ? w : 0;
    const double a = angolo * std::numbers::pi / 180;
    sup_->Testo({p.X - d * std::cos(a), p.Y + d * std::sin(a) - h}, testo, h, angolo, colore);
}

// ---------------------------------------------------------------------------
// Picture

TInputGrImmagine::TInputGrImmagine(int larghezza, int altezza, std::unique_ptr<IRasterizzatore> r,
                                   std::function<double(const std::string&, double)> larghezzaTesto, TColor sfondo)
    : TInputGr(larghezza, altezza), r_(std::move(r)), s_(*r_, std::move(larghezzaTesto))
{
    if (larghezza < 16 || altezza < 16 || larghezza > 4000 || altezza > 4000)
        throw ERangeError("dimensioni del pannello");
    r_->Inizia(larghezza, altezza, sfondo);
    Attiva(&s_);
}

TInputGrImmagine::~TInputGrImmagine() = default;

TBitmap TInputGrImmagine::Bitmap()
{
    if (!chiuso_) {
        bmp_ = r_->Termina();
        chiuso_ = true;
        // Nothing paints on a finished picture.
        Attiva(nullptr);
    }
    return bmp_;
}

void TInputGrImmagine::salvaBMP2D(const std::filesystem::path& file) { Bitmap().SalvaBmp(file); }

// ---------------------------------------------------------------------------
// Symbols

void IGr_UCS_LFissa(TInputGr& g, double x, double y, double lunghezza, const std::string& nomeX,
                    const std::string& nomeY, TColor coloreX, TColor coloreY, TColor coloreTesto)
{
    const double L = lunghezza / g.R_Scala(), d = 4 / g.R_Scala();
    IGr_Freccia(g, x, y, 0, L, 8, coloreX, {}, 2.5);
    g.DisTestoPixel(x + L + d, y + d, nomeX, 'L', 0, coloreTesto);
    IGr_Freccia(g, x, y, 90, L, 8, coloreY, {}, 2.5);
    g.DisTestoPixel(x + d, y + L + d, nomeY, 'L', 0, coloreTesto);
}

void IGr_Freccia(TInputGr& g, double x, double y, double angolo, double lunghezza, double punta, TColor colore,
                 const std::string& testo, double spessore)
{
    const double a = angolo * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    const double xf = x + lunghezza * c, yf = y + lunghezza * s;
    g.DisLinea(x, y, xf, yf, spessore, colore);
    // The head: two strokes `punta` pixels long back from the tip, 25
    // degrees either side of the shaft.
    const double p = punta / g.R_Scala();
    for (const double lato : {25.0, -25.0}) {
        const double b = a + std::numbers::pi + lato * std::numbers::pi / 180;
        g.DisLinea(xf, yf, xf + p * std::cos(b), yf + p * std::sin(b), spessore, colore);
    }
    if (!testo.empty()) {
        const double d = 4 / g.R_Scala();
        g.DisTestoPixel(xf + d * c, yf + d * s, testo, c < -0.3 ? 'R' : 'L', 0, colore);
    }
}

void IGR_VincoloEsterno2D(TInputGr& g, double x, double y, double dimensione, bool ux, bool uy, bool rz,
                          double angolo, TColor colore, TColor riempimento)
{
    if (!ux && !uy && !rz)
        return;
    const double a = dimensione / g.R_Scala();
    const double t = angolo * std::numbers::pi / 180, c = std::cos(t), s = std::sin(t);
    // The symbol is laid out below the point, (u, v) along and across it.
    auto P = [&](double u, double v) { return TPointD{x + u * c - v * s, y + u * s + v * c}; };
    auto linea = [&](double u1, double v1, double u2, double v2) {
        const TPointD A = P(u1, v1), B = P(u2, v2);
        g.DisLinea(A.X, A.Y, B.X, B.Y, 1.2, colore);
    };
    auto terreno = [&](double v) {
        linea(-a, v, a, v);
        for (int k = 0; k < 5; ++k)
            linea(-a + k * a / 2, v, -a + k * a / 2 - a / 3, v - a / 2);
    };
    if (rz && ux && uy) {
        terreno(0);
        return;
    }
    g.DisPolyLinea({P(0, 0), P(-a / 2, -0.9 * a), P(a / 2, -0.9 * a)}, true, 1.2, colore, TStileLinea::Continua,
                   riempimento, TStileRiempimento::Pieno);
    terreno(ux && uy ? -0.9 * a : -1.2 * a);
    if (rz)
        linea(-a / 2, 0, a / 2, 0);
}

} // namespace vantor
