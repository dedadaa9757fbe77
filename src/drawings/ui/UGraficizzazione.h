#pragma once
// The drawing window: one per run, it holds the drawing control on the
// back-end chosen at start (the second when kestra::VectorDrawInstallato())
// and offers the phases' drawing routines its entity methods, which forward
// to the engine (drawings/UGraficizzazioneEntita).
#include <QDialog>
#include <memory>

#include "drawings/UGraficizzazioneEntita.h"

namespace vantor {
class TDXFReaderD;
}
namespace kestra {
class TDXFReaderD_vd;
}

namespace drawings {

class TFormGraficizzazione : public QDialog, public TGraficizzazioneEntita {
    Q_OBJECT
public:
    explicit TFormGraficizzazione(QWidget* parent = nullptr);
    ~TFormGraficizzazione() override;

    TContestoDisegno& ContestoFinestra() { return contesto_; }
    vantor::TDXFReaderD* DisegnoGr() const { return gr_.get(); }
    kestra::TDXFReaderD_vd* DisegnoVd() const { return vd_.get(); }

private:
    TContestoDisegno contesto_;
    std::unique_ptr<vantor::TDXFReaderD> gr_;
    std::unique_ptr<kestra::TDXFReaderD_vd> vd_;
};

} // namespace drawings
