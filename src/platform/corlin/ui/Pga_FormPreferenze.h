#pragma once
// The window of the assessment preferences: the checked families and limit
// states, the classification of the members, the actions and strengthening,
// the reference hazard of each limit state and the pushover part.
#include <functional>
#include <vector>

#include <QDialog>

#include "platform/corlin/Pga_preferenze.h"
#include "platform/vantor/Strutture.h"

class QTabWidget;

namespace corlin {

class TFormPreferenzePGAQt : public QDialog {
    Q_OBJECT
public:
    // `tipo` the assessment kind, `normativa` the design code, `zona` the
    // seismic zone, `nonLineare` the pushover analysis (its page is enabled
    // only then).
    TFormPreferenzePGAQt(const TPGA_PreferenzeCalcolo& p, int tipo, vantor::TNormativa normativa, int zona, bool nonLineare,
                         QWidget* parent = nullptr);
    // The values shown (after the last confirmation, the confirmed ones).
    const TPGA_PreferenzeCalcolo& Valori() const { return p_; }
    QTabWidget* Schede() const { return schede_; }

public slots:
    // Takes the values of the controls; values out of range keep the window
    // open with a message.
    void accept() override;

private:
    TPGA_PreferenzeCalcolo p_;
    QTabWidget* schede_ = nullptr;
    // Each control copies its value into a record.
    std::vector<std::function<void(TPGA_PreferenzeCalcolo&)>> prendi_;
};

// Installs the window as the one the assessment object shows.
void InstallaFormPreferenzePGA();

} // namespace corlin
