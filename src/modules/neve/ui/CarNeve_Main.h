#pragma once
// The snow-load calculator window: the zone map, the code selector, the site
// and building inputs, the roof shapes, the results, the ".nev" file and the
// report. Every rule is the engine's (TCalcolatoreNeve).
#include <QMainWindow>
#include <array>

#include "modules/neve/CarNeve_Modello.h"

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace neve {

// The map of the snow zones: each zone painted in its code's colour; the
// zone under the pointer is read from the pixel.
class TMappaZone : public QWidget {
    Q_OBJECT
public:
    explicit TMappaZone(QWidget* parent = nullptr);
    void setNormativa(uint8_t n);
    int ZonaIn(const QPoint& p) const;
    QSize sizeHint() const override { return immagine_.size(); }

signals:
    void Sopra(int zona);
    void Scelta(int zona);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mousePressEvent(QMouseEvent*) override;

private:
    uint8_t normativa_ = 3;
    QImage immagine_;
};

class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);

    TCalcolatoreNeve& Calcolatore() { return c_; }
    // The window's inputs as the engine reads them.
    TMascheraNeve Maschera() const;
    void MostraDati();
    void Calcola();
    void NuovoDati();
    void Apri(const std::filesystem::path& file);
    bool Salva(bool chiediNome);
    void Relazione();
    void SceltaZona(int zona);

    QComboBox* ComboBox1 = nullptr; // "Normativa"
    TMappaZone* Mappa = nullptr;
    QLabel *CaptionZona = nullptr, *TestoZona = nullptr;
    std::array<QLineEdit*, NumCampiNeve> Campi{};
    QButtonGroup *Forme = nullptr, *TipiNeve = nullptr, *Esposizione = nullptr;
    QCheckBox* NeveImpedita = nullptr;
    QGroupBox* Risultati = nullptr;
    QTabWidget* Pagine = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void AggiornaControlli();
    void MostraRisultati();
    void Modifica();

    TCalcolatoreNeve c_;
    std::array<QLabel*, NumCampiNeve> etichette_{};
    QLabel* valoriRisultati_ = nullptr;
    QGroupBox* gruppoTipiNeve_ = nullptr;
    bool formPronta_ = false;
};

} // namespace neve
