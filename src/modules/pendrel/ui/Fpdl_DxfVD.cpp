#include "modules/pendrel/ui/Fpdl_DxfVD.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "modules/pendrel/Pdl_DisegnoSolaio.h"
#include "modules/pendrel/pdl_class.h"
#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/ui/RasterizzatoreQt.h"
#include "platform/vantor/Dxfreaderd.h"
#include "platform/vantor/Errori.h"
#include "platform/vantor/Grafica.h"

namespace pendrel {

namespace {

TFPDL_DxFVD* viewerAttivo = nullptr;

// The picture of the whole drawing, w x h pixels, white ground.
QImage Immagine(const vantor::DxfDisegno& d, int w, int h)
{
    vantor::RasterizzatoreQt r;
    vantor::RasterizzaDisegno(d, r, std::max(1, w), std::max(1, h));
    return vantor::ImmagineDaBitmap(r.Termina());
}

// The largest picture the view draws of a zoomed sheet (pixels).
constexpr double kPixelMax = 1.6e7;

} // namespace

// The sheet fitted into the view at zoom 1; larger zooms draw it larger
// and show the part the drag has brought into view.
class TVistaSolaioDxf : public QWidget {
public:
    explicit TVistaSolaioDxf(kestra::TDXFReaderD_vd& d, QWidget* parent) : QWidget(parent), d_(d)
    {
        setObjectName(QStringLiteral("DXFInputGr"));
        setMinimumSize(480, 340);
    }
    double Zoom() const { return zoom_; }
    void ZoomEsteso()
    {
        zoom_ = 1;
        centro_ = {0.5, 0.5};
        Invalida();
    }
    void CambiaZoom(double f)
    {
        const double massimo = std::sqrt(kPixelMax / std::max(1.0, double(width()) * height()));
        zoom_ = std::clamp(zoom_ * f, 1.0, std::max(1.0, massimo));
        Invalida();
    }
    void Invalida()
    {
        immagine_ = QImage();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const QSize dim(std::max(1, int(width() * zoom_)), std::max(1, int(height() * zoom_)));
        if (immagine_.size() != dim) {
            immagine_ = QImage();
            try {
                immagine_ = Immagine(d_.Disegno(), dim.width(), dim.height());
            } catch (const vantor::EMovra&) {
            }
        }
        if (immagine_.isNull()) return;
        // The picture's point `centro_` (fractions of it) in the middle of the view.
        const double ox = width() / 2.0 - centro_.x() * dim.width();
        const double oy = height() / 2.0 - centro_.y() * dim.height();
        p.drawImage(QPointF(ox, oy), immagine_);
    }
    void resizeEvent(QResizeEvent*) override { Invalida(); }
    void wheelEvent(QWheelEvent* e) override
    {
        CambiaZoom(e->angleDelta().y() > 0 ? 1.25 : 0.8);
        e->accept();
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton) {
            trascina_ = true;
            ultimo_ = e->position();
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (!trascina_) return;
        const QPointF d = e->position() - ultimo_;
        ultimo_ = e->position();
        centro_.rx() = std::clamp(centro_.x() - d.x() / (width() * zoom_), 0.0, 1.0);
        centro_.ry() = std::clamp(centro_.y() - d.y() / (height() * zoom_), 0.0, 1.0);
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override { trascina_ = false; }

private:
    kestra::TDXFReaderD_vd& d_;
    QImage immagine_;
    double zoom_ = 1;
    QPointF centro_{0.5, 0.5};
    bool trascina_ = false;
    QPointF ultimo_;
};

TFPDL_DxFVD::TFPDL_DxFVD(QWidget* parent) : QDialog(parent), doc_(std::make_unique<kestra::TDXFReaderD_vd>())
{
    setWindowTitle(QStringLiteral("Dxf"));
    setObjectName(QStringLiteral("FPDL_DxFVD"));
    resize(1000, 720);
    auto* l = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    const auto bottone = [&](const QString& testo, const QString& nome, auto&& azione) {
        auto* b = new QPushButton(testo, this);
        b->setObjectName(nome);
        connect(b, &QPushButton::clicked, this, azione);
        barra->addWidget(b);
        return b;
    };
    vista_ = new TVistaSolaioDxf(*doc_, this);
    bottone(QStringLiteral("Zoom esteso"), QStringLiteral("ZoomEsteso"), [this] { vista_->ZoomEsteso(); });
    bottone(QStringLiteral("Zoom +"), QStringLiteral("ZoomPiu"), [this] { vista_->CambiaZoom(1.5); });
    bottone(QStringLiteral("Zoom -"), QStringLiteral("ZoomMeno"), [this] { vista_->CambiaZoom(1 / 1.5); });
    bottone(QStringLiteral("Stampa..."), QStringLiteral("Stampa"), [this] { Stampa(); });
    barra->addStretch(1);
    bottone(QStringLiteral("Chiudi"), QStringLiteral("Chiudi"), [this] { accept(); });
    l->addLayout(barra);
    auto* pannello = new QWidget(this);
    pannello->setObjectName(QStringLiteral("Panel1"));
    auto* lp = new QVBoxLayout(pannello);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(vista_);
    l->addWidget(pannello, 1);
    stato_ = new QLabel(this);
    stato_->setObjectName(QStringLiteral("Stato"));
    l->addWidget(stato_);
    viewerAttivo = this;
}

TFPDL_DxFVD::~TFPDL_DxFVD()
{
    if (viewerAttivo == this) viewerAttivo = nullptr;
}

TFPDL_DxFVD* TFPDL_DxFVD::Attivo() { return viewerAttivo; }

void TFPDL_DxFVD::Imposta(const Tpdl_class& Modello, const quarnet::Tpdl_Dati_Output_ProgTCont& UscitaVerifiche)
{
    PDL_Loc = &Modello;
    VER_Loc = UscitaVerifiche;
}

int TFPDL_DxFVD::Showmodal(const Tpdl_class& Modello, const quarnet::Tpdl_Dati_Output_ProgTCont& UscitaVerifiche)
{
    Imposta(Modello, UscitaVerifiche);
    return exec();
}

void TFPDL_DxFVD::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    FormShow();
}

void TFPDL_DxFVD::FormShow()
{
    doc_->Clear();
    stato_->clear();
    if (PDL_Loc) {
        const int tipo = PDL_Loc->solaio().TipoSolaioGrufo();
        if (tipo >= 1 && tipo <= 4) {
            try {
                float L = 0, H = 0;
                DisegnaDxfSolaioCA(*doc_, *PDL_Loc, VER_Loc, {5000, 2500}, L, H, "", 0);
                if (!(L > 0)) stato_->setText(QStringLiteral("Solaio con meno di due nodi: nessun disegno."));
            } catch (const vantor::EMovra& ex) {
                doc_->Clear();
                stato_->setText(QStringLiteral("Disegno del solaio non eseguito: ") + QString::fromStdString(ex.what()));
            }
        } else {
            stato_->setText(QStringLiteral("Disegno non disponibile per questo tipo di solaio."));
        }
    }
    doc_->Purge();
    doc_->ZoomExtents();
    vista_->ZoomEsteso();
}

const vantor::DxfDisegno& TFPDL_DxFVD::Foglio() const { return doc_->Disegno(); }

QString TFPDL_DxFVD::TestoStato() const { return stato_->text(); }

double TFPDL_DxFVD::Zoom() const { return vista_->Zoom(); }

void TFPDL_DxFVD::Stampa()
{
    double x0, y0, x1, y1;
    if (!doc_->Disegno().Estensione(x0, y0, x1, y1)) return;
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPageOrientation(x1 - x0 >= y1 - y0 ? QPageLayout::Landscape : QPageLayout::Portrait);
    QPrintDialog dialogo(&stampante, this);
    if (dialogo.exec() != QDialog::Accepted) return;
    QPainter p(&stampante);
    const QRect pagina = p.viewport();
    // The sheet fitted to the page through a picture of at most the
    // view's largest size, scaled onto the printer.
    const double f = std::min(1.0, std::sqrt(kPixelMax / std::max(1.0, double(pagina.width()) * pagina.height())));
    const QImage img = Immagine(doc_->Disegno(), int(pagina.width() * f), int(pagina.height() * f));
    p.drawImage(pagina, img);
}

} // namespace pendrel
