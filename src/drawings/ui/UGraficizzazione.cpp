#include "drawings/ui/UGraficizzazione.h"

#include "platform/kestra/Dxfreaderd_vd.h"
#include "platform/vantor/Dxfreaderd.h"

namespace drawings {

TFormGraficizzazione::TFormGraficizzazione(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Graficizzazione"));
    if (kestra::VectorDrawInstallato()) {
        vd_ = std::make_unique<kestra::TDXFReaderD_vd>();
        ImpostaControllo(contesto_, TControlloDxf(*vd_));
    } else {
        gr_ = std::make_unique<vantor::TDXFReaderD>();
        ImpostaControllo(contesto_, TControlloDxf(*gr_));
    }
}

TFormGraficizzazione::~TFormGraficizzazione() = default;

} // namespace drawings
