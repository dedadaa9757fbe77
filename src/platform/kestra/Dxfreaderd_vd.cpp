#include "platform/kestra/Dxfreaderd_vd.h"

#include <algorithm>
#include <cmath>

#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Errori.h"

namespace kestra {

using namespace vantor;

namespace {

constexpr int kBitmapLarghezza = 1200;
constexpr int kBitmapAltezza = 900;

double Area(const std::vector<TPointD>& p)
{
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const auto& u = p[i];
        const auto& v = p[(i + 1) % p.size()];
        a += u.X * v.Y - v.X * u.Y;
    }
    return std::abs(a) / 2;
}

bool Dentro(const std::vector<TPointD>& p, double x, double y)
{
    bool in = false;
    for (std::size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        if ((p[i].Y > y) != (p[j].Y > y) &&
            x < (p[j].X - p[i].X) * (y - p[i].Y) / (p[j].Y - p[i].Y) + p[i].X)
            in = !in;
    }
    return in;
}

} // namespace

bool VectorDrawInstallato() { return true; }

const std::vector<int> DefLineWeight = {0, 5, 9, 13, 15, 18, 20, 25, 30, 35, 40, 50,
                                        53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};

int CheckLineWeight(double mm)
{
    if (!(mm > 0)) return -3;
    const double centesimi = mm * 100.0;
    int migliore = DefLineWeight.front();
    for (int w : DefLineWeight)
        if (std::abs(w - centesimi) < std::abs(migliore - centesimi)) migliore = w;
    return migliore;
}

const std::vector<std::string> FileVersions = {"dxf", "dxf", "dxf", "vdf"};

TDocumentoVd::TDocumentoVd()
{
    stili_.push_back({"Standard"});
}

TStileQuota& TDocumentoVd::AggiungiStileQuota(const std::string& nome)
{
    if (auto s = StileQuota(nome)) return *s;
    stili_.push_back({nome});
    return stili_.back();
}

TStileQuota* TDocumentoVd::StileQuota(const std::string& nome)
{
    for (auto& s : stili_)
        if (s.nome == nome) return &s;
    return nullptr;
}

void TDocumentoVd::AttivaStileQuota(const std::string& nome)
{
    for (std::size_t i = 0; i < stili_.size(); ++i)
        if (stili_[i].nome == nome) {
            attivo_ = i;
            return;
        }
    throw EMovra("Stile di quota inesistente: \"" + nome + "\"");
}

const TStileQuota& TDocumentoVd::StileQuotaAttivo() const { return stili_[attivo_]; }

TDXFReaderD_vd::TDXFReaderD_vd() = default;

void TDXFReaderD_vd::Clear(int) { base_.NewDrawing(); }

void TDXFReaderD_vd::AddLayer(const std::string& nome, int colore, int, int pesoLinea)
{
    base_.Disegno().AggiungiLayer(nome, colore, {}, pesoLinea);
}

int TDXFReaderD_vd::AddLinea(float x1, float y1, float x2, float y2, const std::string& layer, float, int colore, int,
                             float)
{
    return base_.AddLinea(x1, y1, x2, y2, layer, 0.0f, -3.0f, colore);
}

int TDXFReaderD_vd::AddLineaT(float x1, float y1, float x2, float y2, const std::string& layer, float, int,
                              float scala)
{
    return base_.AddLineaT(x1, y1, x2, y2, layer, 0.0f, -1.0f, static_cast<int>(std::lround(scala)));
}

int TDXFReaderD_vd::AddLineaP(float x1, float y1, float x2, float y2, const std::string& layer, float, int,
                              float scala)
{
    return base_.AddLineaP(x1, y1, x2, y2, layer, 0.0f, -3.0f, static_cast<int>(std::lround(scala)));
}

int TDXFReaderD_vd::AddBox(float x1, float y1, float x2, float y2, const std::string& layer, float larghezza,
                           int colore, int, float)
{
    return base_.AddBox(x1, y1, x2, y2, layer, larghezza, -3.0f, colore);
}

int TDXFReaderD_vd::AddCerchio(float x, float y, float raggio, const std::string& layer, int hatch, float,
                               int colore, int, float, double scalaHatch)
{
    int i = base_.AddCerchio(x, y, raggio, layer, 0.0f, -3.0f, colore);
    if (hatch != 0) {
        // A hatched circle: its outline as a 72-sided polygon.
        DxfEntita t;
        t.tipo = DxfTipo::Tratteggio;
        for (int k = 0; k < 72; ++k) {
            double a = k * 5.0 * 3.14159265358979323846 / 180.0;
            t.punti.push_back({x + raggio * std::cos(a), y + raggio * std::sin(a)});
        }
        t.chiusa = true;
        t.motivo = MotivoTratteggio(hatch);
        t.scalaMotivo = scalaHatch > 0 ? scalaHatch / 100.0 : 1.0;
        t.layer = layer.empty() ? "0" : layer;
        t.colore = colore < 0 ? kColoreDaLayer : colore;
        base_.Disegno().entita.push_back(std::move(t));
    }
    return i;
}

int TDXFReaderD_vd::AddPoly(int n, std::span<const TPointS> punti, int chiusa, const std::string& layer, int hatch,
                            float, int colore, int, float, double scalaHatch, double larghezza)
{
    return base_.AddPoly(n, punti, chiusa, layer, hatch, static_cast<float>(larghezza), -3.0f, colore, scalaHatch);
}

int TDXFReaderD_vd::AddPolyDaContorno(double x, double y, const std::string& layer, int hatch, double scalaHatch)
{
    const DxfEntita* migliore = nullptr;
    double areaMin = 0;
    for (const auto& e : base_.Disegno().entita) {
        if (e.tipo != DxfTipo::Polilinea || !e.chiusa || e.punti.size() < 3) continue;
        if (!Dentro(e.punti, x, y)) continue;
        double a = Area(e.punti);
        if (!migliore || a < areaMin) {
            migliore = &e;
            areaMin = a;
        }
    }
    if (!migliore) return 0;
    DxfEntita t;
    t.tipo = DxfTipo::Tratteggio;
    t.punti = migliore->punti;
    t.chiusa = true;
    t.motivo = MotivoTratteggio(hatch == 0 ? 2 : hatch);
    t.scalaMotivo = scalaHatch > 0 ? scalaHatch / 100.0 : 1.0;
    t.layer = layer.empty() ? "0" : layer;
    if (!base_.Disegno().TrovaLayer(t.layer)) base_.Disegno().AggiungiLayer(t.layer);
    base_.Disegno().entita.push_back(std::move(t));
    return base_.Count();
}

int TDXFReaderD_vd::AddTesto(float x, float y, const std::string& testo, const std::string& allineamento,
                             float altezza, float angoloOrario, const std::string& layer, float, int colore,
                             const std::string& stile)
{
    return base_.AddTesto(x, y, testo, allineamento, altezza, altezza, angoloOrario, layer, 0.0f, -3.0f, colore,
                          stile);
}

int TDXFReaderD_vd::AddEntQuota(const std::string&, float x1, float y1, float, float x2, float y2, float,
                                float distanza, float altezzaTesto, const std::string& layer,
                                const std::string& testo, float, int colore)
{
    const auto& s = documento_.StileQuotaAttivo();
    return base_.AddEntQuota(0, x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2, distanza,
                             altezzaTesto > 0 ? altezzaTesto : static_cast<float>(s.altezzaTesto),
                             static_cast<float>(s.freccia), 0.0f, 0, 0, 0, layer, testo, 0.0f, -3.0f, colore);
}

int TDXFReaderD_vd::AddEntQuota(float x1, float y1, float x2, float y2, float distanza, float altezzaTesto,
                                const std::string& layer, const std::string& testo, float, int colore)
{
    const auto& s = documento_.StileQuotaAttivo();
    // Points sharing x make a vertical dimension; its offset comes negated
    // from the callers, the line lies to the left for a positive one.
    const bool verticale = std::abs(x1 - x2) <= 0.5f;
    return base_.AddEntQuota(verticale ? 2 : 1, x1, y1, x2, y2, (x1 + x2) / 2, (y1 + y2) / 2,
                             verticale ? -distanza : distanza,
                             altezzaTesto > 0 ? altezzaTesto : static_cast<float>(s.altezzaTesto),
                             static_cast<float>(s.freccia), 0.0f, 0, 0, 0, layer, testo, 0.0f, -3.0f, colore);
}

int TDXFReaderD_vd::AddQuota(const std::string& layer, const std::string& testo, double x1, double y1, double x2,
                             double y2, double xt, double yt)
{
    // The offset is the distance of the text point from the measured line, on its side.
    double dx = x2 - x1, dy = y2 - y1, l = std::hypot(dx, dy);
    double d = l > 0 ? ((xt - x1) * -dy + (yt - y1) * dx) / l : 0.0;
    const auto& s = documento_.StileQuotaAttivo();
    return base_.AddEntQuota(0, static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                             static_cast<float>(y2), static_cast<float>(xt), static_cast<float>(yt),
                             static_cast<float>(d), static_cast<float>(s.altezzaTesto),
                             static_cast<float>(s.freccia), 0.0f, 0, 0, 0, layer, testo);
}

void TDXFReaderD_vd::GetIngombroTesto(const std::string& testo, double altezza, double angoloOrario,
                                      double& misura1, double& misura2) const
{
    // Our text style: characters 0.8 of the height wide on average.
    double lunghezza = 0;
    for (std::size_t i = 0; i < testo.size(); ++i)
        if ((static_cast<unsigned char>(testo[i]) & 0xC0) != 0x80) lunghezza += 0.8 * altezza;
    const double a = RotazioneDaOraria(angoloOrario) * 3.14159265358979323846 / 180.0;
    misura1 = std::abs(lunghezza * std::sin(a)) + std::abs(altezza * std::cos(a));
    misura2 = std::abs(lunghezza * std::cos(a)) + std::abs(altezza * std::sin(a));
}

int TDXFReaderD_vd::AddTabella(double x, double y, double altezzaTesto, const std::string& layer,
                               const std::vector<std::vector<std::string>>& celle, double& larghezza,
                               double& altezza)
{
    const double h = altezzaTesto > 0 ? altezzaTesto : 2.5;
    TVetCelle_vd c;
    for (const auto& r : celle) {
        c.emplace_back();
        for (const auto& t : r) c.back().push_back({t, "CC", h, false});
    }
    return AddTabella(x, y, 1.0, layer, c, larghezza, altezza);
}

int TDXFReaderD_vd::AddTabella(double x, double y, double fattore, const std::string& layer,
                               const TVetCelle_vd& celle, double& larghezza, double& altezza)
{
    const double f = fattore > 0 ? fattore : 1.0;
    std::size_t colonne = 0;
    for (const auto& r : celle) colonne = std::max(colonne, r.size());
    const auto altezzaCella = [&](const TCellaTabella_vd& c) { return (c.Altezza > 0 ? c.Altezza : 2.5) * f; };
    const auto misura = [&](const TCellaTabella_vd& c) {
        double m1 = 0, m2 = 0;
        GetIngombroTesto(c.Testo, altezzaCella(c), 360, m1, m2);
        return m2;
    };
    // The run of joined cells starting at column c of row r: its last column.
    const auto fineUnione = [&](const std::vector<TCellaTabella_vd>& r, std::size_t c) {
        std::size_t e = c;
        while (e + 1 < colonne && e < r.size() && r[e].Unita) ++e;
        return e;
    };
    // Column widths: single cells first, then each joined run widens the
    // last column of its run when its text needs more room.
    double minimo = 0;
    for (const auto& r : celle)
        for (const auto& c : r) minimo = std::max(minimo, 2 * altezzaCella(c));
    std::vector<double> w(colonne, minimo);
    for (const auto& r : celle)
        for (std::size_t c = 0; c < r.size(); ++c)
            if (fineUnione(r, c) == c) w[c] = std::max(w[c], misura(r[c]) + 2 * altezzaCella(r[c]));
    for (const auto& r : celle)
        for (std::size_t c = 0; c < r.size();) {
            const std::size_t e = fineUnione(r, c);
            if (e > c) {
                double somma = 0;
                for (std::size_t k = c; k <= e; ++k) somma += w[k];
                const double serve = misura(r[c]) + 2 * altezzaCella(r[c]);
                if (serve > somma) w[e] += serve - somma;
            }
            c = e + 1;
        }
    std::vector<double> hr(celle.size(), 0);
    for (std::size_t r = 0; r < celle.size(); ++r) {
        hr[r] = 2 * 2.5 * f;
        for (std::size_t c = 0; c < celle[r].size(); ++c)
            hr[r] = c == 0 ? 2 * altezzaCella(celle[r][c]) : std::max(hr[r], 2 * altezzaCella(celle[r][c]));
    }
    std::vector<double> xc(colonne + 1, x);
    for (std::size_t c = 0; c < colonne; ++c) xc[c + 1] = xc[c] + w[c];
    larghezza = xc[colonne] - x;
    altezza = 0;
    for (double v : hr) altezza += v;
    const int prima = base_.Count() + 1;
    const auto F = [](double v) { return static_cast<float>(v); };
    // Rows from the top-left corner downwards: the lines between rows run
    // across the whole table; a line between two columns stops where a
    // row joins the two cells.
    double yr = y;
    base_.AddLinea(F(x), F(yr), F(x + larghezza), F(yr), layer);
    for (std::size_t r = 0; r < celle.size(); ++r) {
        const double y1 = yr - hr[r];
        base_.AddLinea(F(x), F(y1), F(x + larghezza), F(y1), layer);
        for (std::size_t c = 0; c <= colonne; ++c) {
            const bool unita = c > 0 && c < colonne && c - 1 < celle[r].size() && celle[r][c - 1].Unita;
            if (!unita) base_.AddLinea(F(xc[c]), F(yr), F(xc[c]), F(y1), layer);
        }
        yr = y1;
    }
    yr = y;
    for (std::size_t r = 0; r < celle.size(); ++r) {
        const auto& riga = celle[r];
        for (std::size_t c = 0; c < riga.size();) {
            const std::size_t e = fineUnione(riga, c);
            const auto& cella = riga[c];
            if (!cella.Testo.empty()) {
                const double ht = altezzaCella(cella), margine = ht / 2;
                const char o = cella.Allineamento.empty() ? 'C' : cella.Allineamento[0];
                const double xt = o == 'L' ? xc[c] + margine : o == 'R' ? xc[e + 1] - margine : (xc[c] + xc[e + 1]) / 2;
                const std::string al = std::string(1, o == 'L' || o == 'R' ? o : 'C') + "C";
                base_.AddTesto(F(xt), F(yr - hr[r] / 2), cella.Testo, al, F(ht), F(ht), 360, layer);
            }
            c = e + 1;
        }
        yr -= hr[r];
    }
    return prima;
}

int TDXFReaderD_vd::CreaBlocco(const std::string& nome, float xBase, float yBase, const std::string& layer)
{
    return base_.CreaBlocco(nome, xBase, yBase, layer);
}

void TDXFReaderD_vd::AddEntBlocco(const std::string& blocco, int figura) { base_.AddEntBlocco(blocco, figura); }

int TDXFReaderD_vd::AddBlocco(const std::string& nome, float x, float y, float sx, float sy, float rot,
                              const std::string& layer)
{
    return base_.AddBlocco(nome, x, y, sx, sy, rot, layer);
}

void TDXFReaderD_vd::SendToBack(int figura)
{
    auto e = base_.Entity(figura);
    auto& v = base_.Disegno().entita;
    v.erase(v.begin() + (figura - 1));
    v.insert(v.begin(), std::move(e));
}

bool TDXFReaderD_vd::FindLimits(double& xmin, double& ymin, double& xmax, double& ymax) const
{
    return base_.FindLimits(xmin, ymin, xmax, ymax);
}

void TDXFReaderD_vd::SetLimits(double xmin, double ymin, double xmax, double ymax)
{
    base_.SetLimits(xmin, ymin, xmax, ymax);
}

void TDXFReaderD_vd::ZoomWindow(double, double, double, double) {}

void TDXFReaderD_vd::Purge()
{
    auto& d = base_.Disegno();
    std::vector<std::string> layerUsati{"0"}, blocchiUsati;
    auto usa = [&](const DxfEntita& e) {
        layerUsati.push_back(e.layer);
        if (e.tipo == DxfTipo::Inserto) blocchiUsati.push_back(e.blocco);
    };
    for (const auto& e : d.entita) usa(e);
    // Blocks inserted by used blocks are used too.
    for (std::size_t k = 0; k < blocchiUsati.size(); ++k)
        if (auto b = d.TrovaBlocco(blocchiUsati[k])) {
            layerUsati.push_back(b->layer);
            for (const auto& e : b->entita) usa(e);
        }
    auto usato = [](const std::vector<std::string>& v, const std::string& n) {
        return std::find(v.begin(), v.end(), n) != v.end();
    };
    std::erase_if(d.blocchi, [&](const DxfBlocco& b) { return !usato(blocchiUsati, b.nome); });
    std::erase_if(d.layer, [&](const DxfLayer& l) { return !usato(layerUsati, l.nome); });
}

void TDXFReaderD_vd::CopiaInBlocco(TDXFReaderD_vd& dest, const std::string& nomeBlocco)
{
    CopiaInBlocco(dest.base_, nomeBlocco);
}

void TDXFReaderD_vd::CopiaInBlocco(vantor::TDXFReaderD& dest, const std::string& nomeBlocco)
{
    auto& sorgente = base_.Disegno();
    auto& d = dest.Disegno();
    for (const auto& l : sorgente.layer)
        if (!d.TrovaLayer(l.nome)) d.layer.push_back(l);
    for (const auto& t : sorgente.tipiLinea) d.AggiungiTipoLinea(t);
    for (const auto& t : sorgente.stiliTesto) d.AggiungiStileTesto(t);
    for (const auto& q : sorgente.stiliQuota) d.AggiungiStileQuota(q);
    for (const auto& b : sorgente.blocchi)
        if (!d.TrovaBlocco(b.nome)) d.blocchi.push_back(b);
    if (nomeBlocco.empty()) {
        d.entita.insert(d.entita.end(), sorgente.entita.begin(), sorgente.entita.end());
        return;
    }
    dest.CreaBlocco(nomeBlocco, 0, 0, "0");
    d.TrovaBlocco(nomeBlocco)->entita = sorgente.entita;
}

void TDXFReaderD_vd::CopiaDisegno(TDXFReaderD_vd& dest, const std::string& nomeBlocco, double x, double y, double,
                                  double, double scala)
{
    CopiaInBlocco(dest, nomeBlocco);
    dest.AddBlocco(nomeBlocco, static_cast<float>(x), static_cast<float>(y), static_cast<float>(scala),
                   static_cast<float>(scala));
}

int TDXFReaderD_vd::Conv_VersioneDxf_Old(int versioneCad)
{
    // 0: R12 and older, 1: R13-R14, 2: 2000 and later.
    if (versioneCad <= 12) return 0;
    if (versioneCad <= 14) return 1;
    return 2;
}

bool TDXFReaderD_vd::ReadDXF(const std::string& file, bool opzione, int r1, int r2)
{
    bool ok = base_.ReadDXF(file, opzione, r1, r2);
    errore_ = base_.UltimoErrore();
    return ok;
}

bool TDXFReaderD_vd::WriteDXF(const std::string& file, int versione, bool opzione)
{
    if (versione != 20) {
        // File versions of Conv_VersioneDxf_Old: 0 is R12, the others the 2000 format.
        bool ok = base_.WriteDXF(file, opzione, 4, versione == 0 ? 12 : 2000);
        errore_ = base_.UltimoErrore();
        return ok;
    }
    try {
        auto r = CreaRasterizzatore();
        base_.Bitmap(kBitmapLarghezza, kBitmapAltezza, *r).SalvaBmp(file);
        errore_.clear();
        return true;
    } catch (const EMovra& e) {
        errore_ = e.Messaggio();
        return false;
    }
}

} // namespace kestra
