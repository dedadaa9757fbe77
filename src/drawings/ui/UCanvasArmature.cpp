/*
 * Paints the drawing model, the bar tracks, the check overlay and the highlight through the
 * inherited control, and hands finished point inputs to the callbacks. The constructor hooks the
 * control's events to this class; the setters store what Disegna will read and ask for a repaint.
 * The drawing and the tracks are held by pointer, so they must outlive their use here, while the
 * overlay and the highlight are held by value. In Disegna the order of the blocks is the stacking
 * order, later over earlier.
 */
#include "drawings/ui/UCanvasArmature.h"
#include "drawings/ui/UAnteprimaDisegno.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "platform/vantor/DxfModello.h"

namespace drawings {

namespace {

vantor::TColor ColoreSchema(const TColoreSchema& c)
{
    // Red goes in the low byte, then green and blue: (255, 128, 0) becomes 255 + 128 * 256 =
    // 33023.
    return static_cast<vantor::TColor>(c.r | (c.g << 8) | (c.b << 16));
}

} // namespace

TCanvasArmature::TCanvasArmature(QWidget* parent) : vantor::TInputGrQt(parent)
{
    setMinimumSize(400, 300);
    setCursor(Qt::CrossCursor);
    auto& c = Controllo();
    c.Margini(0, 0.03);
    c.OnIngDis = [this](double& x1, double& y1, double& x2, double& y2) { return Estensione(x1, y1, x2, y2); };
    c.OnPaint = [this](vantor::TInputGr& g) { Disegna(g); };
    c.OnMouseMove = [this](double x, double y, double, double) {
        // Kept in drawing units, not pixels, because the rubber band in Disegna ends at this
        // point.
        cursore_ = {static_cast<float>(x), static_cast<float>(y)};
        if (DXF_MouseMove)
            DXF_MouseMove(cursore_.X, cursore_.Y);
        update();
    };
    c.OnElemInput = [this](const std::vector<vantor::TPointD>& p, bool& esce) {
        // The canvas keeps its input on: the next clicks give the next input.
        esce = false;
        std::vector<vantor::TPointS> punti;
        for (const auto& q : p)
            punti.push_back({static_cast<float>(q.X), static_cast<float>(q.Y)});
        update();
        if (DXF_FineInput)
            DXF_FineInput(punti);
    };
}

void TCanvasArmature::setTipoInput(int n)
{
    tipoInput_ = n;
    auto& c = Controllo();
    // At 0 the input goes off, yet the point count handed over stays at least 1.
    c.setFunzInput(n > 0 ? vantor::TFunzioneInput::InputPunti : vantor::TFunzioneInput::Nessuna);
    c.setPuntiInput(std::max(1, n));
    update();
}

bool TCanvasArmature::Estensione(double& x1, double& y1, double& x2, double& y2) const
{
    // Once CalcolaScala has given a rectangle it takes precedence, and a new drawing no longer
    // changes the extent.
    if (estensioneFissa_) {
        x1 = fx1_, y1 = fy1_, x2 = fx2_, y2 = fy2_;
        return x2 > x1 && y2 > y1;
    }
    // The limits start reversed, so the first point sets both; with no points they stay reversed
    // and the result is false.
    x1 = y1 = 1e30;
    x2 = y2 = -1e30;
    if (!disegno_ || width() < 10 || height() < 10)
        return false;
    for (const auto& e : disegno_->entita)
        for (const auto& p : e.punti) {
            // Each point is widened by the entity's radius: a centre at (10, 20) with radius 5
            // spans 5 to 15 and 15 to 25. An arc therefore counts as its whole circle.
            x1 = std::min(x1, p.X - e.raggio);
            x2 = std::max(x2, p.X + e.raggio);
            y1 = std::min(y1, p.Y - e.raggio);
            y2 = std::max(y2, p.Y + e.raggio);
        }
    return x2 > x1 && y2 > y1;
}

void TCanvasArmature::CalcolaScala(double x1, double y1, double x2, double y2)
{
    // Set before the control recomputes, since Estensione reads these fields when asked for the
    // extent.
    estensioneFissa_ = true;
    fx1_ = x1, fy1_ = y1, fx2_ = x2, fy2_ = y2;
    Controllo().RicalcolaIngombro();
    ZoomExtents();
}

// For what QPainter draws directly in pixels; the control's own Dis calls take drawing units.
QPointF TCanvasArmature::Vid(double x, double y) const
{
    const auto p = Controllo().ConvDisToVid(x, y);
    return {p.X, p.Y};
}
int TCanvasArmature::ConvDisToVidX(double x) const { return Controllo().ConvDisToVidX(x); }
int TCanvasArmature::ConvDisToVidY(double y) const { return Controllo().ConvDisToVidY(y); }
vantor::TPointS TCanvasArmature::VidToDis(QPointF p) const
{
    const auto d = Controllo().ConvVidToDis(p.x(), p.y());
    return {static_cast<float>(d.X), static_cast<float>(d.Y)};
}

void TCanvasArmature::Clicca(vantor::TPointS p)
{
    Controllo().PremiDis({p.X, p.Y}, vantor::TPulsanteInputGr::Sinistro);
    update();
}

void TCanvasArmature::Muovi(vantor::TPointS p) { Controllo().MuoviDis({p.X, p.Y}); }

void TCanvasArmature::Disegna(vantor::TInputGr& c)
{
    // Without a painter the entities and the overlay's texts are skipped; the rest goes through c.
    QPainter* pg = Pittore();
    const double scala = c.R_Scala();
    // The drawing's entities, in the widget's own pens and fonts.
    if (disegno_ && pg) {
        QPainter& g = *pg;
        auto penna = [](QColor col) {
            QPen p(col, 0, Qt::SolidLine);
            p.setCosmetic(true);
            return p;
        };
        // The same rule as the preview's coloreLayer; a change to one needs the other to keep both
        // views alike.
        auto colore = [&](const vantor::DxfEntita& e) {
            if (e.colore != vantor::kColoreDaLayer && e.colore > 0 && e.colore < 256)
                return ColoreAci(e.colore);
            for (const auto& l : disegno_->layer)
                if (l.nome == e.layer)
                    return ColoreAci(l.colore);
            return ColoreAci(7);
        };
        for (const auto& e : disegno_->entita) {
            g.setPen(penna(colore(e)));
            // Cleared for each entity, or the brush of a hatch would fill the polylines and
            // circles after it.
            g.setBrush(Qt::NoBrush);
            switch (e.tipo) {
            case vantor::DxfTipo::Linea:
                if (e.punti.size() >= 2)
                    g.drawLine(Vid(e.punti[0].X, e.punti[0].Y), Vid(e.punti[1].X, e.punti[1].Y));
                break;
            case vantor::DxfTipo::Polilinea:
            case vantor::DxfTipo::Tratteggio: {
                if (e.punti.empty())
                    break;
                QPainterPath path(Vid(e.punti[0].X, e.punti[0].Y));
                for (std::size_t i = 1; i < e.punti.size(); ++i)
                    path.lineTo(Vid(e.punti[i].X, e.punti[i].Y));
                if (e.chiusa || e.tipo == vantor::DxfTipo::Tratteggio)
                    path.closeSubpath();
                if (e.tipo == vantor::DxfTipo::Tratteggio)
                    g.setBrush(QBrush(colore(e), e.motivo == "SOLID" ? Qt::SolidPattern : Qt::BDiagPattern));
                g.drawPath(path);
                break;
            }
            case vantor::DxfTipo::Cerchio:
                if (!e.punti.empty())
                    g.drawEllipse(Vid(e.punti[0].X, e.punti[0].Y), e.raggio * scala, e.raggio * scala);
                break;
            case vantor::DxfTipo::Testo:
            case vantor::DxfTipo::Quota: {
                if (e.tipo == vantor::DxfTipo::Quota && e.punti.size() >= 4) {
                    g.drawLine(Vid(e.punti[2].X, e.punti[2].Y), Vid(e.punti[0].X, e.punti[0].Y));
                    g.drawLine(Vid(e.punti[3].X, e.punti[3].Y), Vid(e.punti[0].X, e.punti[0].Y));
                }
                if (e.testo.empty() || e.punti.empty())
                    break;
                const auto& p = e.tipo == vantor::DxfTipo::Quota && e.punti.size() > 1 ? e.punti[1] : e.punti[0];
                // In pixels: a height of 2.5 at 10 pixels per unit gives 25, while at 1.5 it gives
                // 3.75 and the text is left out.
                const double h = (e.altezza > 0 ? e.altezza : 2.5) * scala;
                if (h < 4)
                    break; // too small to read at this zoom
                QFont f = g.font();
                f.setPixelSize(std::max(1, static_cast<int>(h)));
                g.setFont(f);
                // The move and turn must not outlast this text: Vid already gives widget pixels,
                // and the next entity would be shifted again.
                g.save();
                g.translate(Vid(p.X, p.Y));
                g.rotate(-e.rotazione);
                const QString t = QString::fromStdString(e.testo);
                const double w = QFontMetricsF(f).horizontalAdvance(t);
                // In pixels along the turned text: a width of 60 gives -30 centred and -60
                // right-aligned. drawText takes the baseline, so 0 sets it on the point and h
                // drops the text below it.
                const double dx = e.allineaH == 1 || e.allineaH == 4 ? -w / 2 : e.allineaH == 2 ? -w : 0;
                const double dy = e.allineaV == 2 ? h / 2 : e.allineaV == 3 ? h : 0;
                g.drawText(QPointF(dx, dy), t);
                g.restore();
                break;
            }
            default: break;
            }
        }
    }
    // The bar tracks, thin and dashed.
    if (binari_)
        for (const auto& b : *binari_) {
            const vantor::TColor col =
                vantor::ColoreDaQt(b.tipo == TBin_superiore ? QColor(0, 160, 200) : QColor(200, 120, 0));
            // Adding 1 to u, not taking 1 from the unsigned size, lets an empty track pass without
            // a line.
            for (std::size_t u = 0; u + 1 < b.coo.size(); ++u)
                c.DisLinea(b.coo[u].X, b.coo[u].Y, b.coo[u + 1].X, b.coo[u + 1].Y, 1, col,
                           vantor::TStileLinea::Tratteggiata);
        }
    // The overlay.
    for (const auto& p : schema_) {
        switch (p.tipo) {
        case TPrimitivaSchema::Tipo::Linea:
            if (p.Punti.size() >= 2)
                c.DisLinea(p.Punti[0].X, p.Punti[0].Y, p.Punti[1].X, p.Punti[1].Y, p.Spessore, ColoreSchema(p.Colore),
                           p.Stile == 2 ? vantor::TStileLinea::Tratteggiata : vantor::TStileLinea::Continua);
            break;
        case TPrimitivaSchema::Tipo::Poligono: {
            if (p.Punti.empty())
                break;
            // Hides the painter of the same name inside this case.
            std::vector<vantor::TPointD> pg;
            for (const auto& q : p.Punti)
                pg.push_back({q.X, q.Y});
            c.DisPolyLinea(pg, true, 0, ColoreSchema(p.Colore), vantor::TStileLinea::Continua,
                           ColoreSchema(p.Riempimento), vantor::TStileRiempimento::Pieno);
            break;
        }
        case TPrimitivaSchema::Tipo::Cerchio:
            c.DisCerchio(p.Punti[0].X, p.Punti[0].Y, p.Raggio, 0, ColoreSchema(p.Colore), ColoreSchema(p.Riempimento));
            break;
        case TPrimitivaSchema::Tipo::Testo:
            if (pg) {
                QPen t(Qt::black, 0);
                t.setCosmetic(true);
                pg->setPen(t);
                pg->drawText(Vid(p.Punti[0].X, p.Punti[0].Y), QString::fromStdString(p.Testo));
            }
            break;
        }
    }
    for (const auto& pl : evidenziati_)
        for (std::size_t u = 0; u + 1 < pl.size(); ++u)
            c.DisLinea(pl[u].X, pl[u].Y, pl[u + 1].X, pl[u + 1].Y, 3, vantor::ColoreDaQt(QColor(Qt::red)));
    // The rubber band of a two-point input.
    const auto& dati = c.PuntiDati();
    // Holds between the first and the second click, when dati has one point; cursore_ follows
    // OnMouseMove.
    if (tipoInput_ == 2 && dati.size() == 1)
        c.DisLinea(dati[0].X, dati[0].Y, cursore_.X, cursore_.Y, 1, vantor::ColoreDaQt(QColor(Qt::darkGreen)),
                   vantor::TStileLinea::Tratteggiata);
}

} // namespace drawings
