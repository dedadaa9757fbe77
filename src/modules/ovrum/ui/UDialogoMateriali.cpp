/*
 * Edits the numbered materials of one kind in a three-column table and hands back a changed copy
 * of the whole set. The constructor fills the cells from the dialog's own copy and remembers their
 * texts. On "OK", accept has Leggi check the changed rows and store them into a second copy, which
 * replaces the first only when no row is refused. Concrete is shown in MPa but stored in daN/cm²,
 * ten times larger; the other kinds are shown in the unit they are stored in.
 */
#include "modules/ovrum/ui/UDialogoMateriali.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <vector>

namespace ovrum {

using vantor2::TTipoMateriale;

namespace {

QString QMat(const std::string& s) { return QString::fromStdString(s); }

QString CifraMat(double v)
{
    return v > 0 ? QString::number(v, 'g', 6) : QString();
}

// A cell's figure: empty 0, a decimal comma read as the point; false when
// the text is no figure.
bool NumeroMat(const QTableWidgetItem* it, double& v)
{
    QString t = it ? it->text().trimmed() : QString();
    // Only the decimal mark is converted: "2,5" becomes 2.5, while "1.234,5" becomes "1.234.5" and
    // is refused.
    t.replace(',', '.');
    if (t.isEmpty()) {
        v = 0;
        return true;
    }
    bool ok = false;
    v = t.toDouble(&ok);
    return ok && std::isfinite(v);
}

// Each list has three headings, in the order in which the constructor fills the cells and Leggi
// reads them: name, first figure, second figure. A different count would disagree with the fixed
// loops over three cells.
std::vector<QString> ColonneMat(TTipoMateriale t)
{
    switch (t) {
    case TTipoMateriale::Cls:
        return {"Nome", "fck [MPa = N/mm²]", "Rck [MPa = N/mm²]"};
    case TTipoMateriale::AcciaioArmature:
        return {"Nome", "fyk [daN/cm²]", "ftk [daN/cm²]"};
    default:
        return {"Nome", "fk [daN/cm²]", "E [daN/cm²]"};
    }
}

} // namespace

std::string TitoloTipoMateriale(TTipoMateriale tipo)
{
    switch (tipo) {
    case TTipoMateriale::Cls: return "Calcestruzzi";
    case TTipoMateriale::AcciaioArmature: return "Acciai per armature";
    case TTipoMateriale::AcciaioCarpenteria: return "Acciai per carpenterie";
    case TTipoMateriale::Legno: return "Legni";
    case TTipoMateriale::Muratura: return "Murature";
    default: return "Materiali";
    }
}

TDialogoMateriali::TDialogoMateriali(const vantor2::TEditorMaterialiDialog& materiali, TTipoMateriale tipo,
                                     QWidget* owner)
    : QDialog(owner), materiali_(materiali), tipo_(tipo)
{
    setObjectName(QStringLiteral("EditorMaterialiDialog1"));
    setWindowTitle(QMat("Materiali della relazione - " + TitoloTipoMateriale(tipo)));
    auto* v = new QVBoxLayout(this);
    auto* nota = new QLabel(QStringLiteral("I materiali numerati da 1 a 10 del progetto: una riga senza nome e "
                                           "senza valori toglie il materiale."),
                            this);
    nota->setWordWrap(true);
    v->addWidget(nota);
    const auto colonne = ColonneMat(tipo);
    tabella_ = new QTableWidget(vantor2::NumMaterialiPerTipo, static_cast<int>(colonne.size()), this);
    tabella_->setObjectName(QStringLiteral("TabellaMateriali"));
    QStringList intestazioni;
    for (const auto& c : colonne) intestazioni << c;
    tabella_->setHorizontalHeaderLabels(intestazioni);
    tabella_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        // Materials are numbered from 1, while table rows and mostrate_ count from 0, so material
        // n is in row n - 1.
        const int riga = n - 1;
        std::array<QString, 3> celle;
        if (tipo == TTipoMateriale::Cls) {
            const auto& c = materiali_.Cls(n);
            // The table keeps daN/cm²; concrete classes are named in MPa.
            celle = {QMat(c.Nome), CifraMat(c.fck / 10.0), CifraMat(c.Rck / 10.0)};
        } else if (tipo == TTipoMateriale::AcciaioArmature) {
            const auto& a = materiali_.AcciaioArm(n);
            celle = {QMat(a.Nome), CifraMat(a.fyk), CifraMat(a.ftk)};
        } else {
            const auto& g = materiali_.Generico(tipo, n);
            celle = {QMat(g.Nome), CifraMat(g.fk), CifraMat(g.E)};
        }
        for (int k = 0; k < 3; ++k) tabella_->setItem(riga, k, new QTableWidgetItem(celle[static_cast<std::size_t>(k)]));
        // Entry riga must describe table row riga, so one is added for each material, the empty
        // ones included.
        mostrate_.push_back(celle);
    }
    v->addWidget(tabella_);
    errore_ = new QLabel(this);
    errore_->setObjectName(QStringLiteral("ErroreMateriali"));
    errore_->setStyleSheet(QStringLiteral("color: #b00000"));
    errore_->setWordWrap(true);
    v->addWidget(errore_);
    auto* bottoni = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    bottoni->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annulla"));
    connect(bottoni, &QDialogButtonBox::accepted, this, &TDialogoMateriali::accept);
    connect(bottoni, &QDialogButtonBox::rejected, this, &TDialogoMateriali::reject);
    v->addWidget(bottoni);
    resize(640, 420);
}

// Stops at the first refused row, when earlier rows may already be in m. The caller must therefore
// pass a copy and drop it when the result is not empty, as accept does.
std::string TDialogoMateriali::Leggi(vantor2::TEditorMaterialiDialog& m) const
{
    for (int n = 1; n <= vantor2::NumMaterialiPerTipo; ++n) {
        const int riga = n - 1;
        const std::string num = std::to_string(n);
        // An untouched row is skipped before any check: a stored material outside the limits below
        // does not block "OK", and its figures keep the digits the cells did not show. A missing
        // item counts as empty text.
        bool uguale = true;
        for (int k = 0; k < 3; ++k)
            uguale = uguale && (tabella_->item(riga, k) ? tabella_->item(riga, k)->text() : QString()) ==
                                   mostrate_[static_cast<std::size_t>(riga)][static_cast<std::size_t>(k)];
        if (uguale)
            continue;
        const QString nomeQ = tabella_->item(riga, 0) ? tabella_->item(riga, 0)->text().trimmed() : QString();
        const std::string nome = nomeQ.toStdString();
        // Second and third column whatever the kind: fck and Rck in MPa, fyk and ftk, or fk and E.
        double a = 0, b = 0;
        if (!NumeroMat(tabella_->item(riga, 1), a) || !NumeroMat(tabella_->item(riga, 2), b) || a < 0 || b < 0)
            return "Riga " + num + ": i valori devono essere numeri non negativi";
        const bool vuota = nome.empty() && a == 0 && b == 0;
        const std::string giaNome = m.getNomeMateriale(tipo_, n);
        if (vuota) {
            if (giaNome.empty())
                continue;
            const bool usato = tipo_ == TTipoMateriale::Cls ? m.Cls(n).Usato
                               : tipo_ == TTipoMateriale::AcciaioArmature ? m.AcciaioArm(n).Usato
                                                                          : m.Generico(tipo_, n).Usato;
            if (usato)
                return "Il materiale " + num + " (" + giaNome + ") è usato dal modello e non si può togliere";
            // Removing resets the slot to a default-constructed record. Nothing is shifted, so the
            // other materials keep their numbers.
            if (tipo_ == TTipoMateriale::Cls)
                m.Cls(n) = {};
            else if (tipo_ == TTipoMateriale::AcciaioArmature)
                m.AcciaioArm(n) = {};
            else
                m.Generico(tipo_, n) = {};
            continue;
        }
        if (nome.size() > 12 && tipo_ == TTipoMateriale::Cls)
            return "Riga " + num + ": il nome del calcestruzzo ha al più 12 caratteri";
        if (tipo_ == TTipoMateriale::Cls) {
            // The class limits of the model's materials panel.
            if (!(a >= 8 && a <= 90))
                return "Riga " + num + ": la resistenza caratteristica fck deve essere compresa tra 8 e 90 MPa";
            // Rck is taken to one decimal before it is compared, so 30.04 counts as 30. With fck
            // 25 the two checks below accept 25.1 to 50.
            const double rck = std::round(b * 10) / 10;
            if (!(rck > a))
                return "Riga " + num + ": la resistenza cubica Rck deve essere maggiore di fck";
            if (!(rck <= 2 * a))
                return "Riga " + num + ": la resistenza cubica Rck non è compatibile con fck";
            auto& c = m.Cls(n);
            // The cells show rounded figures, so the comparison needs a tolerance; otherwise
            // changing only the name could recompute the class. Stored 250 and 300 match typed 25
            // and 30, and the derived values stay; a typed fck of 25.5 makes a new class.
            const bool stessaClasse = c.fck > 0 && std::abs(c.fck / 10.0 - a) < 0.005 && std::abs(c.Rck / 10.0 - rck) < 0.05;
            if (!stessaClasse) {
                // The values the class derives from fck, and a class name
                // unless one is typed; the flag of use stays.
                const bool usato = c.Usato;
                c = vantor2::MaterClsDaClasse(a, rck);
                c.Usato = usato;
            }
            // With an empty name cell the class keeps the name it has here: the derived one after
            // a change of class, the stored one otherwise.
            if (!nome.empty())
                c.Nome = nome;
        } else if (tipo_ == TTipoMateriale::AcciaioArmature) {
            if (nome.empty())
                return "Riga " + num + ": il nome dell'acciaio non può essere vuoto";
            if (!(a >= 200) || a > 10000)
                return "Riga " + num + ": la tensione di snervamento fyk deve essere compresa tra 200 e 10000 daN/cm²";
            if (!(b >= a))
                return "Riga " + num + ": la tensione di rottura ftk non può essere minore di fyk";
            auto& s = m.AcciaioArm(n);
            // A new steel takes the modulus and the factor of the bars'
            // steels (2,100,000 daN/cm², γs 1.15).
            if (!(s.Es > 0))
                s.Es = 2100000.0f;
            if (!(s.GammaS >= 1))
                s.GammaS = 1.15f;
            s.Nome = nome;
            s.fyk = static_cast<float>(a);
            s.ftk = static_cast<float>(b);
        } else {
            if (nome.empty())
                return "Riga " + num + ": il nome del materiale non può essere vuoto";
            if (!(a > 0) || !(b > 0))
                return "Riga " + num + ": la resistenza fk e il modulo E devono essere maggiori di zero";
            auto& g = m.Generico(tipo_, n);
            g.Nome = nome;
            g.fk = static_cast<float>(a);
            g.E = static_cast<float>(b);
        }
    }
    return {};
}

// After a refusal QDialog::accept is not reached, so the dialog stays open. What Leggi had stored
// in m is dropped, but the cells keep what was typed, and the next "OK" reads all the changed rows
// again.
void TDialogoMateriali::accept()
{
    vantor2::TEditorMaterialiDialog m = materiali_;
    const std::string motivo = Leggi(m);
    if (!motivo.empty()) {
        errore_->setText(QMat(motivo));
        return;
    }
    materiali_ = m;
    QDialog::accept();
}

} // namespace ovrum
