#include "platform/vantor/Impaginato.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/vantor/Codifica.h"
#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Flussi.h"

namespace vantor {

namespace {
constexpr const char* kLayerFoglio = "FOGLIO";
// The smallest text a print can be read by (ISO 3098-1's smallest height,
// paper millimetres): a drawing's text smaller than this at its scale is
// written this high.
constexpr double kTestoMinimo = 1.8;

// The scales a sheet states, its drawings' at a scale, each once: "-" when
// none is (a sheet of a title block alone).
std::string TestoScale(std::vector<int> scale)
{
    std::sort(scale.begin(), scale.end());
    scale.erase(std::unique(scale.begin(), scale.end()), scale.end());
    std::string t;
    for (std::size_t i = 0; i < scale.size(); ++i) t += (i ? ", 1:" : "1:") + std::to_string(scale[i]);
    return scale.empty() ? "-" : t;
}

} // namespace

TImpaginato::TImpaginato() = default;

void TImpaginato::Crea(int) {}

void TImpaginato::Apri(const std::string& nome, int righe, int scala, int posizioneTestata, int versioneCad,
                       bool scalaSeNonEntra,
                       bool, bool marcatoriPiegatura)
{
    nome_ = nome;
    righe_ = std::max(1, righe);
    scala_ = std::max(1, scala);
    inScala_ = true;
    posizione_ = posizioneTestata == 1 ? 1 : 0;
    versioneCad_ = versioneCad;
    scalaSeNonEntra_ = scalaSeNonEntra;
    marcatori_ = marcatoriPiegatura;
    interrotto_ = false;
    aperto_ = true;
    foglio_ = 0;
    scritti_.clear();
    foglioCorrente_.reset();
    foglioVuoto_ = true;
}

void TImpaginato::DefinisciFoglio(double larghezza, double altezza, double ms, double md, double mt, double mb)
{
    if (!(larghezza > ms + md + 1) || !(altezza > mt + mb + 1) || ms < 0 || md < 0 || mt < 0 || mb < 0)
        throw EMovra("Dimensioni del foglio non valide");
    larghezza_ = larghezza;
    altezza_ = altezza;
    ms_ = ms;
    md_ = md;
    mt_ = mt;
    mb_ = mb;
}

void TImpaginato::ImpostaTestoMinimo(const std::string& layer, double altezza)
{
    for (auto& [l, h] : minimiLayer_)
        if (l == layer) {
            h = altezza;
            return;
        }
    minimiLayer_.emplace_back(layer, altezza);
}

double TImpaginato::Leggibile(double h, const std::string& layer) const
{
    if (!(h > 0)) return h;
    double m = kTestoMinimo;
    for (const auto& [l, a] : minimiLayer_)
        if (l == layer) m = std::max(m, a);
    return std::max(h, m);
}

void TImpaginato::ImpostaCartiglio(const TCartiglio& c)
{
    cartiglio_ = true;
    datiCartiglio_ = c;
}

void TImpaginato::CambioNome(const std::string& nome)
{
    if (nome == nome_) return;
    if (foglioCorrente_ && !foglioVuoto_) ScriviFoglio();
    ScriviSospesi();
    foglioCorrente_.reset();
    foglioVuoto_ = true;
    nome_ = nome;
    foglio_ = 0;
}

void TImpaginato::CambiaFoglio()
{
    nuovoFoglio_ = true;
}

void TImpaginato::CambiaColonna()
{
    nuovaColonna_ = true;
}

void TImpaginato::CambiaNumeroStriscie(int n)
{
    if (n > 0) righe_ = n;
}

void TImpaginato::CambiaAltStriscia(double h)
{
    altStriscia_ = std::max(0.0, h);
}

double TImpaginato::GetAltStriscia() const
{
    return altStriscia_ > 0 ? altStriscia_ : AltezzaUtile() / righe_;
}

void TImpaginato::CambiaScala(int n, bool inScala)
{
    if (n <= 0) return;
    scala_ = n;
    inScala_ = inScala;
}

void TImpaginato::ScalaPropriaProssimoDisegno(int contenuto, int foglio)
{
    const bool valida = contenuto > 0 && foglio > 0;
    scalaPropria_ = valida ? contenuto : 0;
    scalaPropriaFoglio_ = valida ? foglio : 0;
}

void TImpaginato::DettagliProssimoDisegno(std::vector<double> ingrandimenti)
{
    std::erase_if(ingrandimenti, [](double g) { return !std::isfinite(g) || g <= 0; });
    ingrandimentiDettagli_ = std::move(ingrandimenti);
}

void TImpaginato::AddLayer(const std::string& nome, int colore, const std::string& tipoLinea, float spessoreMm)
{
    for (const auto& l : layer_)
        if (l.nome == nome) return;
    DxfLayer l;
    l.nome = nome;
    l.colore = colore;
    l.tipoLinea = tipoLinea;
    l.spessore = spessoreMm > 0 ? static_cast<int>(std::lround(spessoreMm * 100)) : -3;
    layer_.push_back(l);
    if (foglioCorrente_) foglioCorrente_->AddLayer(nome, colore, tipoLinea, spessoreMm);
}

TDXFReaderD& TImpaginato::Foglio()
{
    if (!aperto_) throw ESituazioneNonPrevista("impaginazione non aperta");
    if (!foglioCorrente_) ApriFoglio();
    return *foglioCorrente_;
}

void TImpaginato::ApriFoglio(double w, double h)
{
    foglioCorrente_ = std::make_unique<TDXFReaderD>();
    ++foglio_;
    foglioVuoto_ = true;
    foglioW_ = w;
    foglioH_ = h;
    cartiglioFoglio_ = cartiglio_;
    datiFoglio_ = datiCartiglio_;
    scaleFoglio_.clear();
    colonna_ = xUsato_ = cursoreX_ = 0;
    yRiga_ = hRiga_ = yBanda_ = yBasso_ = 0;
    distacco_ = kDistaccoCornice;
    auto& d = *foglioCorrente_;
    d.Disegno().unita = 4; // millimetres of paper
    d.Disegno().estensioneDaLimiti = true;
    for (const auto& l : layer_) d.Disegno().AggiungiLayer(l.nome, l.colore, l.tipoLinea, l.spessore);
    d.AddLayer(kLayerFoglio, 7, "", 0.5f);
    // Frame of the sheet and of its printable area.
    const auto f = [](double v) { return static_cast<float>(v); };
    d.AddBox(0, 0, f(w), f(h), kLayerFoglio);
    d.AddBox(f(ms_), f(mb_), f(w - md_), f(h - mt_), kLayerFoglio);
    if (marcatori_) {
        // Folding marks every 210 mm from the right edge, on both long edges.
        for (double x = w - 210; x > 0; x -= 210) {
            d.AddLinea(f(x), 0, f(x), 5, kLayerFoglio);
            d.AddLinea(f(x), f(h), f(x), f(h - 5), kLayerFoglio);
        }
    }
    d.SetLimits(0, 0, w, h);
}

bool TImpaginato::CartaPer(double w, double h, double& fw, double& fh) const
{
    // The defined paper, then turned, then the ISO sizes above it (ISO 216
    // A3 to A0) each as the defined one stands and turned.
    const bool orizzontale = larghezza_ >= altezza_;
    const double banda = cartiglio_ ? kAltezzaCartiglio + 2 : 0.0;
    std::vector<std::pair<double, double>> carte{{larghezza_, altezza_}, {altezza_, larghezza_}};
    for (auto [a, b] : {std::pair{420.0, 297.0}, {594.0, 420.0}, {841.0, 594.0}, {1189.0, 841.0}}) {
        if (a * b <= larghezza_ * altezza_ + 1e-6) continue;
        carte.push_back(orizzontale ? std::pair{a, b} : std::pair{b, a});
        carte.push_back(orizzontale ? std::pair{b, a} : std::pair{a, b});
    }
    for (auto [a, b] : carte)
        if (w <= a - ms_ - md_ + 1e-9 && h <= b - mt_ - mb_ - banda + 1e-9) {
            fw = a;
            fh = b;
            return true;
        }
    // None: the paper that reduces it least.
    double migliore = -1;
    for (auto [a, b] : carte) {
        const double f = std::min((a - ms_ - md_) / std::max(w, 1e-9), (b - mt_ - mb_ - banda) / std::max(h, 1e-9));
        if (f > migliore + 1e-12) {
            migliore = f;
            fw = a;
            fh = b;
        }
    }
    return false;
}

void TImpaginato::ScriviFoglio()
{
    TSospeso s;
    s.numero = foglio_;
    s.w = foglioW_;
    s.h = foglioH_;
    s.cartiglio = cartiglioFoglio_;
    s.dati = datiFoglio_;
    s.scale = scaleFoglio_;
    s.foglio = std::move(foglioCorrente_);
    sospesi_.push_back(std::move(s));
}

void TImpaginato::ScriviSospesi()
{
    const int totale = static_cast<int>(sospesi_.size());
    for (auto& s : sospesi_) {
        if (s.cartiglio) DisegnaCartiglio(s, totale);
        // A title block's marks: the figures of this sheet.
        const std::pair<std::string, std::string> segni[] = {{kSegnoFoglio, std::to_string(s.numero)},
                                                             {kSegnoFogli, std::to_string(totale)},
                                                             {kSegnoRevisione, s.dati.Revisione},
                                                             {kSegnoScala, TestoScale(s.scale)}};
        for (auto& e : s.foglio->Disegno().entita) {
            if (e.tipo != DxfTipo::Testo || e.testo.find('{') == std::string::npos) continue;
            for (const auto& [segno, valore] : segni)
                for (std::size_t k = e.testo.find(segno); k != std::string::npos; k = e.testo.find(segno, k + valore.size()))
                    e.testo.replace(k, segno.size(), valore);
        }
        char suffisso[16];
        std::snprintf(suffisso, sizeof suffisso, "_%02d", s.numero);
        std::filesystem::path p(nome_ + suffisso + ".dxf");
        if (ScritturaDiretta) {
            try {
                const std::string testo = ScriviDxf(s.foglio->Disegno(), s.foglio->OnScriviAvanzamento, versioneCad_);
                SalvaFileDiretto(p, testo.data(), testo.size());
            } catch (const EMovra& e) {
                erroreScrittura_ = e.Messaggio();
                throw EErroreIO(erroreScrittura_);
            }
        } else if (!s.foglio->WriteDXF(p.string(), false, 4, versioneCad_)) {
            erroreScrittura_ = s.foglio->UltimoErrore();
            throw EErroreIO(erroreScrittura_);
        }
        scritti_.push_back(p);
    }
    sospesi_.clear();
}

void TImpaginato::DisegnaCartiglio(TSospeso& s, int totale) const
{
    auto& d = *s.foglio;
    const auto f = [](double v) { return static_cast<float>(v); };
    // Text height 2.5 mm, a title's least; a letter is at most 0.9 of it wide.
    const double h = 2.5, passo = h * 0.9;
    const auto testo = [](const std::string& t) { return t.empty() ? std::string("-") : t; };
    const auto bisogno = [&](const std::string& t) { return static_cast<double>(LunghezzaAnsi(testo(t))) * passo + 2; };
    // The box is 180 mm, the project on 0.55 of its top row and the element
    // on the rest. A longer name (an element's title naming its profiles)
    // first takes what the other leaves, then widens the box towards the
    // left up to the printable width: the box's band runs across the whole
    // sheet, so no drawing stands there.
    const double larghezzaUtile = s.w - ms_ - md_;
    double W = std::min(kLarghezzaCartiglio, larghezzaUtile);
    const double bp = bisogno(s.dati.Progetto), be = bisogno(s.dati.Elemento);
    double quotaProgetto = W * 0.55;
    if (bp > quotaProgetto || be > W - quotaProgetto) {
        W = std::min(std::max(W, bp + be), larghezzaUtile);
        quotaProgetto = bp + be <= W ? std::clamp(W * 0.55, bp, W - be) : W * bp / (bp + be);
    }
    const double H = kAltezzaCartiglio;
    const double x1 = s.w - md_, x0 = x1 - W, y0 = mb_, ym = y0 + H / 2, y1 = y0 + H;
    d.AddLayer(kLayerCartiglio, 7, "", 0.35f);
    d.AddBox(f(x0), f(y0), f(x1), f(y1), kLayerCartiglio);
    d.AddLinea(f(x0), f(ym), f(x1), f(ym), kLayerCartiglio);
    // The scales of the sheet's drawings at a scale, as a title block on
    // the sheet states them too (it was counted 1:1 on a sheet of its own,
    // under a block saying the set's 1:50).
    const std::string testoScala = "Scala " + TestoScale(s.scale);
    // A cell's text cut to the cell, never over the next one, never inside
    // a letter.
    const auto cella = [&](double xa, double xb, double y, const std::string& t) {
        const std::size_t n = static_cast<std::size_t>(std::max(1.0, std::floor((xb - xa - 2) / passo)));
        std::string v = testo(t);
        if (LunghezzaAnsi(v) > n) v = PrimiCaratteri(v, n > 3 ? n - 3 : n) + (n > 3 ? "..." : "");
        d.AddTesto(f(xa + 1), f(y + (H / 2 - h) / 2), v, "LD", f(h), f(h), 0, kLayerCartiglio);
    };
    const double xm = x0 + quotaProgetto;
    d.AddLinea(f(xm), f(ym), f(xm), f(y1), kLayerCartiglio);
    cella(x0, xm, ym, s.dati.Progetto);
    cella(xm, x1, ym, s.dati.Elemento);
    const double c1 = x0 + W * 0.3, c2 = x0 + W * 0.55, c3 = x0 + W * 0.8;
    for (double x : {c1, c2, c3}) d.AddLinea(f(x), f(y0), f(x), f(ym), kLayerCartiglio);
    cella(x0, c1, y0, testoScala);
    cella(c1, c2, y0, "Foglio " + std::to_string(s.numero) + " di " + std::to_string(totale));
    cella(c2, c3, y0, s.dati.Data.empty() ? std::string() : "Data " + s.dati.Data);
    cella(c3, x1, y0, "Rev. " + s.dati.Revisione);
}

void TImpaginato::IngombroDisegno(double w, double h)
{
    if (!aperto_) throw ESituazioneNonPrevista("impaginazione non aperta");
    if (!std::isfinite(w) || !std::isfinite(h)) throw EMovra("Ingombro del disegno non valido");
    w = std::max(0.0, w);
    h = std::max(0.0, h);
    // Paper size of the drawing at its scale: never reduced while a sheet
    // holds it (a larger sheet takes it instead, its texts stay legible);
    // only past the largest sheet, and when asked, it is reduced to fit.
    double fattore = 1.0;
    double wc = w / scala_, hc = h / scala_;
    double cw = larghezza_, ch = altezza_;
    if (!CartaPer(wc, hc, cw, ch) && scalaSeNonEntra_) {
        const double banda = cartiglio_ ? kAltezzaCartiglio + 2 : 0.0;
        fattore = std::min((cw - ms_ - md_) / std::max(wc, 1e-9), (ch - mt_ - mb_ - banda) / std::max(hc, 1e-9));
        wc *= fattore;
        hc *= fattore;
    }
    // A row as high as its tallest drawing, in whole strips when strips are set.
    const double hs = altStriscia_ > 0 || righe_ > 1 ? GetAltStriscia() : 0.0;
    const auto altezzaRiga = [&](double x) { return hs > 0 ? std::ceil(x / hs - 1e-9) * hs : x; };
    const double hr = std::min(altezzaRiga(hc), std::max(hc, AltezzaUtile()));

    const auto nuovo = [&] {
        if (foglioCorrente_ && !foglioVuoto_) ScriviFoglio();
        ApriFoglio(cw, ch);
    };
    if (!foglioCorrente_ || nuovoFoglio_) {
        if (!foglioCorrente_ || !foglioVuoto_ || foglioW_ != cw || foglioH_ != ch) nuovo();
        nuovoFoglio_ = nuovaColonna_ = false;
    }
    if (nuovaColonna_) {
        colonna_ = xUsato_;
        cursoreX_ = 0;
        yRiga_ = yBanda_;
        hRiga_ = 0;
        nuovaColonna_ = false;
    }
    const double W = LarghezzaUtile() + 1e-9, H = AltezzaUtile() + 1e-9;
    if (foglioVuoto_ && (wc > W || hc > H) && (foglioW_ != cw || foglioH_ != ch)) {
        // An empty sheet too small for it: the paper that holds it.
        foglioCorrente_.reset();
        --foglio_;
        ApriFoglio(cw, ch);
    } else if (!foglioVuoto_ && (colonna_ + cursoreX_ + wc > W || yRiga_ + std::max(hRiga_, hr) > H)) {
        // Beside the last drawing there is no room: the next row of this
        // column, else a column right of everything, else the rows below
        // everything across the sheet, else a new sheet.
        if (colonna_ + wc <= W && yRiga_ + hRiga_ + hr <= H) {
            yRiga_ += hRiga_;
            cursoreX_ = 0;
            hRiga_ = 0;
        } else if (xUsato_ + wc <= W && yBanda_ + hr <= H) {
            colonna_ = xUsato_;
            cursoreX_ = 0;
            yRiga_ = yBanda_;
            hRiga_ = 0;
        } else if (wc <= W && yBasso_ + hr <= H) {
            // A band of its own under the columns above.
            colonna_ = xUsato_ = cursoreX_ = 0;
            yRiga_ = yBanda_ = yBasso_;
            hRiga_ = 0;
        } else {
            nuovo();
        }
    }
    const double x = ms_ + colonna_ + cursoreX_;
    // A drawing reaching into the clear band at the far side: the sheet's
    // drawings move towards the frame by as much, the band keeps the rest.
    const double oltre = distacco_ + yRiga_ + hc - AltezzaUtile();
    if (oltre > 1e-9) {
        const double dy = std::min(distacco_, oltre);
        if (!foglioVuoto_) AvvicinaAllaCornice(dy);
        distacco_ -= dy;
    }
    const double y = posizione_ == 0 ? foglioH_ - mt_ - distacco_ - yRiga_ - hc
                                     : mb_ + BandaCartiglio() + distacco_ + yRiga_;
    origine_ = {x, y};
    fattore_ = fattore;
    if (inScala_) {
        // A card of sections at their own scale states theirs: its paper
        // layout moves with this sheet's scale and any reduction as a whole.
        const double n = scalaPropria_ > 0
                             ? static_cast<double>(scalaPropria_) * scala_ / (scalaPropriaFoglio_ * fattore)
                             : scala_ / fattore;
        scaleFoglio_.push_back(static_cast<int>(std::lround(n)));
        // A detail larger than 1:1 states no "1:n" (none of the sheets has one).
        for (const double g : ingrandimentiDettagli_)
            if (n / g >= 1 - 1e-9) scaleFoglio_.push_back(static_cast<int>(std::lround(n / g)));
    }
    scalaPropria_ = scalaPropriaFoglio_ = 0;
    ingrandimentiDettagli_.clear();
    cursoreX_ += wc;
    hRiga_ = std::max(hRiga_, hr);
    xUsato_ = std::max(xUsato_, colonna_ + cursoreX_);
    yBasso_ = std::max(yBasso_, yRiga_ + hRiga_);
    foglioVuoto_ = false;
}

void TImpaginato::AvvicinaAllaCornice(double dy)
{
    if (!foglioCorrente_) return;
    const double d = posizione_ == 0 ? dy : -dy;
    for (auto& e : foglioCorrente_->Disegno().entita)
        if (e.layer != kLayerFoglio) TrasformaVertici(e, [&](TPointD q) { return TPointD{q.X, q.Y + d}; });
}

TPointD TImpaginato::Mappa(double x, double y) const
{
    const double f = FattoreUscita();
    return {origine_.X + x * f, origine_.Y + y * f};
}

void TImpaginato::LineaS(float x1, float y1, float x2, float y2, const std::string& layer, float l, float p, int c)
{
    auto a = Mappa(x1, y1), b = Mappa(x2, y2);
    Foglio().AddLinea(static_cast<float>(a.X), static_cast<float>(a.Y), static_cast<float>(b.X),
                      static_cast<float>(b.Y), layer, l, p, c);
}

void TImpaginato::LineaTS(float x1, float y1, float x2, float y2, const std::string& layer, float l, float p, int)
{
    auto a = Mappa(x1, y1), b = Mappa(x2, y2);
    Foglio().AddLineaT(static_cast<float>(a.X), static_cast<float>(a.Y), static_cast<float>(b.X),
                       static_cast<float>(b.Y), layer, l, p, 25);
}

void TImpaginato::PolyS(std::span<const TPointS> punti, int n, int flag, const std::string& layer, int hatch, float l,
                        float p, int c)
{
    if (n < 0 || static_cast<std::size_t>(n) > punti.size())
        throw ERangeError("punti della polilinea (" + std::to_string(n) + ")");
    std::vector<TPointS> q;
    q.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto m = Mappa(punti[i].X, punti[i].Y);
        q.push_back({static_cast<float>(m.X), static_cast<float>(m.Y)});
    }
    AggiungiPoly(std::move(q), flag & 1, layer, hatch, static_cast<float>(l * FattoreUscita()), p, c);
}

void TImpaginato::AggiungiPoly(std::vector<TPointS> q, bool chiusa, const std::string& layer, int hatch, float l,
                               float p, int c)
{
    const int n = static_cast<int>(q.size());
    if (n <= kMaxPuntiPoly) {
        Foglio().AddPoly(n, q, chiusa, layer, hatch, l, p, c);
        return;
    }
    // Joined pieces: each starts on the last vertex of the one before; a
    // closed outline ends on its first vertex. A hatch cannot be split.
    if (chiusa) q.push_back(q.front());
    for (std::size_t i = 0; i + 1 < q.size(); i += kMaxPuntiPoly - 1) {
        const std::size_t f = std::min(q.size(), i + kMaxPuntiPoly);
        std::vector<TPointS> pezzo(q.begin() + static_cast<std::ptrdiff_t>(i), q.begin() + static_cast<std::ptrdiff_t>(f));
        Foglio().AddPoly(static_cast<int>(pezzo.size()), pezzo, 0, layer, 0, l, p, c);
    }
}

void TImpaginato::CerchioS(float x, float y, float r, const std::string& layer, float l, float p, int c)
{
    auto m = Mappa(x, y);
    Foglio().AddCerchio(static_cast<float>(m.X), static_cast<float>(m.Y), static_cast<float>(r * FattoreUscita()), layer, l,
                        p, c);
}

void TImpaginato::Testo2S(const std::string& testo, const std::string& allineamento, float x, float y, float h,
                          float rot, const std::string& layer, float l, float p, int c)
{
    auto m = Mappa(x, y);
    const float hh = static_cast<float>(Leggibile(h * FattoreUscita(), layer));
    Foglio().AddTesto(static_cast<float>(m.X), static_cast<float>(m.Y), testo, allineamento, hh, hh, 360.0f - rot,
                      layer, l, p, c);
}

void TImpaginato::Entity(const DxfEntita& e, double xmin, double ymin, double unita)
{
    DxfEntita k = e;
    const double f = FattoreUscita();
    TrasformaVertici(k, [&](TPointD q) { return Mappa((q.X - xmin) * unita, (q.Y - ymin) * unita); });
    const double g = unita * f;
    k.raggio *= g;
    k.altezza *= g;
    if (k.tipo == DxfTipo::Testo || k.tipo == DxfTipo::Quota) k.altezza = Leggibile(k.altezza, k.layer);
    k.freccia *= g;
    k.distanza *= g;
    k.larghezzaIniziale *= g;
    k.larghezzaFinale *= g;
    if (k.tipo == DxfTipo::Quota) {
        k.misura *= g;
        // The figure it reads stays the length in the drawing's units.
        if (g > 0) k.fattoreLunghezza /= g;
    }
    // A block keeps its own units: the insert carries the whole factor.
    if (k.tipo == DxfTipo::Inserto) {
        k.scalaX *= g;
        k.scalaY *= g;
    }
    if (k.tipo == DxfTipo::Tratteggio && k.motivo != "SOLID") k.scalaMotivo *= g;
    auto& d = Foglio().Disegno();
    if (!d.TrovaLayer(k.layer)) d.AggiungiLayer(k.layer);
    if (k.tipo == DxfTipo::Inserto && !d.TrovaBlocco(k.blocco))
        throw ESituazioneNonPrevista("blocco \"" + k.blocco + "\" non copiato nel foglio");
    if (k.tipo == DxfTipo::Polilinea && static_cast<int>(k.punti.size()) > kMaxPuntiPoly) {
        // Joined pieces, as PolyS gives them.
        std::vector<TPointD> v = k.punti;
        if (k.chiusa) v.push_back(v.front());
        for (std::size_t i = 0; i + 1 < v.size(); i += kMaxPuntiPoly - 1) {
            const std::size_t fine = std::min(v.size(), i + kMaxPuntiPoly);
            DxfEntita pezzo = k;
            pezzo.chiusa = false;
            pezzo.punti.assign(v.begin() + static_cast<std::ptrdiff_t>(i), v.begin() + static_cast<std::ptrdiff_t>(fine));
            d.entita.push_back(std::move(pezzo));
        }
        return;
    }
    d.entita.push_back(std::move(k));
}

bool TImpaginato::CopiaDisegno(const DxfDisegno& s, double unita)
{
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Its size with its texts as high as the sheet writes them (never below
    // the legible height at the drawing's scale).
    const double perUnita = unita > 0 ? scala_ / unita : 0.0; // drawing units per paper mm
    const auto minimo = [&](const DxfEntita& e) { return Leggibile(1e-9, e.layer) * perUnita; };
    const auto basso = [&](const DxfEntita& e) {
        return (e.tipo == DxfTipo::Testo || e.tipo == DxfTipo::Quota) && e.altezza > 0 && e.altezza < minimo(e);
    };
    if (std::any_of(s.entita.begin(), s.entita.end(), basso)) {
        DxfDisegno alzato = s;
        for (auto& e : alzato.entita)
            if (basso(e)) e.altezza = minimo(e);
        if (!alzato.Estensione(x1, y1, x2, y2, true)) return false;
    } else if (!s.Estensione(x1, y1, x2, y2, true)) {
        return false;
    }
    for (const auto& l : s.layer)
        AddLayer(l.nome, l.colore, l.tipoLinea, l.spessore > 0 ? static_cast<float>(l.spessore) / 100.0f : 0.0f);
    IngombroDisegno((x2 - x1) * unita, (y2 - y1) * unita);
    auto& d = Foglio().Disegno();
    for (const auto& t : s.tipiLinea) d.AggiungiTipoLinea(t);
    for (const auto& t : s.stiliTesto) d.AggiungiStileTesto(t);
    for (const auto& q : s.stiliQuota) d.AggiungiStileQuota(q);
    // Blocks of the same name are taken to be the same (arrows, symbols).
    for (const auto& b : s.blocchi)
        if (!d.TrovaBlocco(b.nome)) {
            d.blocchi.push_back(b);
            for (const auto& be : b.entita)
                if (!d.TrovaLayer(be.layer)) d.AggiungiLayer(be.layer);
        }
    for (const auto& e : s.entita) Entity(e, x1, y1, unita);
    return true;
}

void TImpaginato::Chiudi()
{
    if (foglioCorrente_ && !foglioVuoto_) ScriviFoglio();
    ScriviSospesi();
    foglioCorrente_.reset();
    aperto_ = false;
}

} // namespace vantor
