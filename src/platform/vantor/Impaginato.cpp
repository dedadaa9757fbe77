#include "platform/vantor/Impaginato.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/vantor/DxfScrittura.h"
#include "platform/vantor/Errori.h"

namespace vantor {

namespace {
constexpr const char* kLayerFoglio = "FOGLIO";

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
    scalaRif_ = scalaFoglio_ = scala_;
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

void TImpaginato::CambioNome(const std::string& nome)
{
    if (nome == nome_) return;
    if (foglioCorrente_ && !foglioVuoto_) ScriviFoglio();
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

void TImpaginato::CambiaScala(int n)
{
    if (n <= 0) return;
    scala_ = n;
    if (n > 1) scalaRif_ = n;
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

void TImpaginato::ApriFoglio()
{
    foglioCorrente_ = std::make_unique<TDXFReaderD>();
    ++foglio_;
    foglioVuoto_ = true;
    colonna_ = xUsato_ = cursoreX_ = 0;
    striscia_ = striscieRiga_ = 0;
    scalaFoglio_ = scalaRif_;
    auto& d = *foglioCorrente_;
    for (const auto& l : layer_) d.Disegno().AggiungiLayer(l.nome, l.colore, l.tipoLinea, l.spessore);
    d.AddLayer(kLayerFoglio, 7, "", 0.5f);
    // Frame of the sheet and of its printable area, in output units.
    const double s = scalaFoglio_;
    d.AddBox(0, 0, static_cast<float>(larghezza_ * s), static_cast<float>(altezza_ * s), kLayerFoglio);
    d.AddBox(static_cast<float>(ms_ * s), static_cast<float>(mb_ * s), static_cast<float>((larghezza_ - md_) * s),
             static_cast<float>((altezza_ - mt_) * s), kLayerFoglio);
    if (marcatori_) {
        // Folding marks every 210 mm from the right edge, on both long edges.
        for (double x = larghezza_ - 210; x > 0; x -= 210) {
            d.AddLinea(static_cast<float>(x * s), 0, static_cast<float>(x * s), static_cast<float>(5 * s), kLayerFoglio);
            d.AddLinea(static_cast<float>(x * s), static_cast<float>(altezza_ * s), static_cast<float>(x * s),
                       static_cast<float>((altezza_ - 5) * s), kLayerFoglio);
        }
    }
    d.SetLimits(0, 0, larghezza_ * s, altezza_ * s);
}

void TImpaginato::ScriviFoglio()
{
    char suffisso[16];
    std::snprintf(suffisso, sizeof suffisso, "_%02d", foglio_);
    std::filesystem::path p(nome_ + suffisso + ".dxf");
    if (!foglioCorrente_->WriteDXF(p.string(), false, 4, versioneCad_)) {
        erroreScrittura_ = foglioCorrente_->UltimoErrore();
        throw EErroreIO(erroreScrittura_);
    }
    scritti_.push_back(p);
}

void TImpaginato::IngombroDisegno(double w, double h)
{
    if (!aperto_) throw ESituazioneNonPrevista("impaginazione non aperta");
    if (!std::isfinite(w) || !std::isfinite(h)) throw EMovra("Ingombro del disegno non valido");
    w = std::max(0.0, w);
    h = std::max(0.0, h);
    const double hs = GetAltStriscia();
    const int righeFoglio = std::max(1, static_cast<int>(std::floor(AltezzaUtile() / hs + 1e-9)));
    // Paper size of the drawing, reduced when it is larger than a sheet and asked to.
    double fattore = 1.0;
    double wc = w / scala_, hc = h / scala_;
    if (scalaSeNonEntra_ && (wc > LarghezzaUtile() || hc > AltezzaUtile())) {
        fattore = std::min(LarghezzaUtile() / std::max(wc, 1e-9), AltezzaUtile() / std::max(hc, 1e-9));
        wc *= fattore;
        hc *= fattore;
    }
    const int servono = std::clamp(static_cast<int>(std::ceil(hc / hs - 1e-9)), 1, righeFoglio);

    if (!foglioCorrente_ || nuovoFoglio_) {
        if (foglioCorrente_ && !foglioVuoto_) ScriviFoglio();
        if (!foglioCorrente_ || !foglioVuoto_) ApriFoglio();
        nuovoFoglio_ = nuovaColonna_ = false;
    }
    if (nuovaColonna_) {
        colonna_ = xUsato_;
        cursoreX_ = 0;
        striscia_ = striscieRiga_ = 0;
        nuovaColonna_ = false;
    }
    // Next row when the strip row is full, next sheet when the sheet is.
    if (!foglioVuoto_ && colonna_ + cursoreX_ + wc > LarghezzaUtile() + 1e-9) {
        striscia_ += std::max(1, striscieRiga_);
        cursoreX_ = 0;
        striscieRiga_ = 0;
    }
    if (!foglioVuoto_ && striscia_ + servono > righeFoglio) {
        if (colonna_ > 0 || xUsato_ + wc <= LarghezzaUtile() + 1e-9) {
            // Room to the right of everything on this sheet: a new column.
            colonna_ = xUsato_;
            striscia_ = striscieRiga_ = 0;
            cursoreX_ = 0;
        }
        if (striscia_ + servono > righeFoglio || colonna_ + wc > LarghezzaUtile() + 1e-9) {
            ScriviFoglio();
            ApriFoglio();
        }
    }
    const double x = ms_ + colonna_ + cursoreX_;
    const double y = posizione_ == 0 ? altezza_ - mt_ - (striscia_ + servono) * hs : mb_ + striscia_ * hs;
    origine_ = {x * scalaFoglio_, y * scalaFoglio_};
    fattore_ = fattore;
    conversione_ = static_cast<double>(scalaFoglio_) / scala_;
    cursoreX_ += wc;
    striscieRiga_ = std::max(striscieRiga_, servono);
    xUsato_ = std::max(xUsato_, colonna_ + cursoreX_);
    foglioVuoto_ = false;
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
    const float hh = static_cast<float>(h * FattoreUscita());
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
    k.freccia *= g;
    k.distanza *= g;
    k.larghezzaIniziale *= g;
    k.larghezzaFinale *= g;
    if (k.tipo == DxfTipo::Quota) k.misura *= g;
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
    if (!s.Estensione(x1, y1, x2, y2, true)) return false;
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
    foglioCorrente_.reset();
    aperto_ = false;
}

} // namespace vantor
