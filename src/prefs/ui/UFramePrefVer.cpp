#include "prefs/ui/UFramePrefVer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QPoint>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/vantor/Dialoghi.h"
#include "prefs/ui/UForm_Calcolo_Ampiezza_massima_fessura.h"

namespace {
QString Q(const std::string& s) { return QString::fromUtf8(s.c_str()); }
} // namespace

TFramePrefVer::TFramePrefVer(prefs::TFramePrefVer& pagina, QWidget* parent) : QWidget(parent), p_(pagina)
{
    setObjectName(Q(prefs::CaptionPagina(pagina.Tipo())));
    p_.OnHelpContext = [this](int c) { emit HelpContextCambiato(c); };
    Costruisci();
    Aggiorna();
}

void TFramePrefVer::Errore(const std::string& msg) { vantor::dialoghi().Messaggio(msg, vantor::TTipoMessaggio::Avviso); }

void TFramePrefVer::Costruisci()
{
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    fogli_ = new QTabWidget(this);
    fogli_->setObjectName(QStringLiteral("Fogli"));
    v->addWidget(fogli_);
    using prefs::TTipoControllo;
    for (const auto& f : p_.Fogli()) {
        if (!f.visibile)
            continue;
        auto* area = new QScrollArea(fogli_);
        area->setWidgetResizable(true);
        auto* w = new QWidget(area);
        auto* g = new QGridLayout(w);
        g->setColumnStretch(4, 1);
        int riga = 0;
        QLineEdit* ultimoEdit = nullptr;
        int rigaUltimoEdit = -1;
        for (const auto& c : p_.Controlli()) {
            if (c.foglio != f.nome)
                continue;
            const QString nome = Q(c.nome);
            switch (c.tipo) {
            case TTipoControllo::Spunta: {
                auto* cb = new QCheckBox(Q(c.caption), w);
                cb->setObjectName(nome);
                cb->setToolTip(Q(c.hint));
                g->addWidget(cb, riga++, 0, 1, 4);
                connect(cb, &QCheckBox::toggled, this, [this, n = c.nome](bool on) {
                    if (aggiornando_)
                        return;
                    p_.ImpostaSpunta(n, on);
                    Aggiorna();
                });
                controlli_.insert(nome, cb);
                break;
            }
            case TTipoControllo::Numero: {
                auto* l = new QLabel(Q(c.caption), w);
                l->setWordWrap(true);
                l->setToolTip(Q(c.hint));
                auto* e = new QLineEdit(w);
                e->setObjectName(nome);
                e->setMaximumWidth(110);
                e->setToolTip(Q(c.hint));
                g->addWidget(l, riga, 0);
                g->addWidget(e, riga, 1, Qt::AlignLeft);
                g->addWidget(new QLabel(Q(c.unita), w), riga, 2);
                ultimoEdit = e;
                rigaUltimoEdit = riga++;
                connect(e, &QLineEdit::editingFinished, this, [this, e, nome] { ConfermaTesto(nome, e->text()); });
                controlli_.insert(nome, e);
                etichette_.insert(nome, l);
                break;
            }
            case TTipoControllo::Lista: {
                auto* l = new QLabel(Q(c.caption), w);
                auto* cbx = new QComboBox(w);
                cbx->setObjectName(nome);
                g->addWidget(l, riga, 0);
                g->addWidget(cbx, riga++, 1, 1, 2, Qt::AlignLeft);
                connect(cbx, &QComboBox::activated, this, [this, n = c.nome](int i) {
                    p_.ImpostaIndice(n, i);
                    Aggiorna();
                });
                controlli_.insert(nome, cbx);
                etichette_.insert(nome, l);
                break;
            }
            case TTipoControllo::Radio: {
                auto* box = new QGroupBox(Q(c.caption), w);
                box->setObjectName(nome);
                auto* bl = new QVBoxLayout(box);
                auto* bg = new QButtonGroup(box);
                for (std::size_t i = 0; i < c.voci.size(); ++i) {
                    auto* r = new QRadioButton(Q(c.voci[i]), box);
                    bg->addButton(r, static_cast<int>(i));
                    bl->addWidget(r);
                }
                g->addWidget(box, riga++, 0, 1, 5);
                connect(bg, &QButtonGroup::idClicked, this, [this, n = c.nome](int i) {
                    if (aggiornando_)
                        return;
                    p_.ImpostaIndice(n, i);
                    Aggiorna();
                });
                controlli_.insert(nome, box);
                radio_.insert(nome, bg);
                break;
            }
            case TTipoControllo::Pulsante: {
                auto* b = new QToolButton(w);
                b->setObjectName(nome);
                b->setText(QStringLiteral("…"));
                b->setToolTip(Q(c.hint));
                g->addWidget(b, rigaUltimoEdit >= 0 ? rigaUltimoEdit : riga++, 3);
                (void)ultimoEdit;
                connect(b, &QToolButton::clicked, this, [this, n = c.nome] { Pulsante(n); });
                controlli_.insert(nome, b);
                break;
            }
            }
        }
        for (const auto& gr : p_.Griglie()) {
            if (gr.foglio != f.nome)
                continue;
            auto* t = new QTableWidget(static_cast<int>(gr.celle.size()), static_cast<int>(gr.colonne.size()), w);
            t->setObjectName(Q(gr.nome));
            t->setMinimumHeight(160);
            QStringList h;
            for (std::size_t k = 0; k < gr.colonne.size(); ++k) {
                h << Q(gr.colonne[k].header);
                t->setColumnWidth(static_cast<int>(k), std::max(gr.colonne[k].larghezza, 40) + 22);
            }
            t->setHorizontalHeaderLabels(h);
            for (std::size_t k = 0; k < gr.colonne.size(); ++k)
                t->horizontalHeaderItem(static_cast<int>(k))
                    ->setToolTip(Q(gr.colonne[k].hint) + QStringLiteral("\n(tasto destro: assegna a tutti)"));
            QStringList r;
            for (const auto& s : gr.righe)
                r << Q(s);
            t->setVerticalHeaderLabels(r);
            for (int i = 0; i < t->rowCount(); ++i)
                for (int k = 0; k < t->columnCount(); ++k) {
                    const auto& col = gr.colonne[k];
                    if (col.tipo == prefs::TTipoCella::Lista || col.tipo == prefs::TTipoCella::Materiale) {
                        auto* cbx = new QComboBox(t);
                        const auto& voci = col.tipo == prefs::TTipoCella::Lista ? col.voci : p_.Contesto().Acciai;
                        for (const auto& s : voci)
                            cbx->addItem(Q(s));
                        t->setCellWidget(i, k, cbx);
                        connect(cbx, &QComboBox::activated, this, [this, cbx, i, k, n = Q(gr.nome)] {
                            ConfermaCella(n, i, k, cbx->currentText());
                        });
                    } else {
                        auto* it = new QTableWidgetItem;
                        if (col.tipo == prefs::TTipoCella::Spunta)
                            it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
                        t->setItem(i, k, it);
                    }
                }
            connect(t, &QTableWidget::itemChanged, this, [this, t, n = Q(gr.nome)](QTableWidgetItem* it) {
                if (aggiornando_)
                    return;
                const bool spunta = it->flags() & Qt::ItemIsUserCheckable;
                ConfermaCella(n, it->row(), it->column(),
                              spunta ? (it->checkState() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0"))
                                     : it->text());
                (void)t;
            });
            // The assign-to-all command: one value for every storey of a column.
            t->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(t->horizontalHeader(), &QWidget::customContextMenuRequested, this,
                    [this, t, n = gr.nome](const QPoint& pos) {
                        const int col = t->horizontalHeader()->logicalIndexAt(pos);
                        const auto& g = p_.G(n);
                        if (col < 0 || g.celle.empty())
                            return;
                        const std::string titolo = g.colonne[col].header;
                        const auto v = vantor::dialoghi().InputBox("Assegna a tutti i piani",
                                                                   "Valore per la colonna «" + titolo + "»",
                                                                   g.TestoCella(p_.Contesto(), 0, col));
                        if (!v)
                            return;
                        if (auto e = p_.AssegnaATutti(n, col, *v))
                            Errore(*e);
                        Aggiorna();
                    });
            g->addWidget(t, riga, 0, 1, 5);
            g->setRowStretch(riga++, 3);
            griglie_.insert(Q(gr.nome), t);
        }
        g->setRowStretch(riga, 1);
        area->setWidget(w);
        fogli_->addTab(area, Q(f.caption));
        nomiFogli_.push_back(f.nome);
    }
    connect(fogli_, &QTabWidget::currentChanged, this, [this](int i) {
        if (i >= 0 && i < static_cast<int>(nomiFogli_.size())) {
            p_.ImpostaFoglioVisibile(nomiFogli_[i]);
        }
    });
}

void TFramePrefVer::ConfermaTesto(const QString& nome, const QString& testo)
{
    const auto& c = p_.C(nome.toStdString());
    if (testo.toStdString() == c.Testo())
        return;
    if (auto e = p_.ImpostaTesto(nome.toStdString(), testo.toStdString()))
        Errore(*e);
    Aggiorna();
}

void TFramePrefVer::ConfermaCella(const QString& griglia, int riga, int col, const QString& testo)
{
    if (auto e = p_.ImpostaCella(griglia.toStdString(), riga, col, testo.toStdString()))
        Errore(*e);
    Aggiorna();
}

void TFramePrefVer::Pulsante(const std::string& nome)
{
    const auto it = p_.PulsantiFessura.find(nome);
    if (it == p_.PulsantiFessura.end())
        return;
    TForm_Calcolo_Ampiezza_massima_fessura f(this);
    if (f.ShowModal(p_.Contesto().Normativa(), it->second.tipoCalcolo, it->second.combinazione) == QDialog::Accepted) {
        p_.ApplicaFessura(nome, f.Valore(), f.Valore2());
        Aggiorna();
    }
}

void TFramePrefVer::Aggiorna()
{
    aggiornando_ = true;
    using prefs::TTipoControllo;
    for (const auto& c : p_.Controlli()) {
        QWidget* w = controlli_.value(Q(c.nome));
        if (!w)
            continue;
        w->setEnabled(c.abilitato);
        w->setVisible(c.visibile);
        if (QLabel* l = etichette_.value(Q(c.nome))) {
            l->setVisible(c.visibile);
            l->setText(Q(c.caption));
        }
        switch (c.tipo) {
        case TTipoControllo::Spunta: {
            auto* cb = static_cast<QCheckBox*>(w);
            cb->setText(Q(c.caption));
            cb->setChecked(c.spunta);
            break;
        }
        case TTipoControllo::Numero: static_cast<QLineEdit*>(w)->setText(Q(c.Testo())); break;
        case TTipoControllo::Lista: {
            auto* cbx = static_cast<QComboBox*>(w);
            QStringList voci;
            for (const auto& s : c.voci)
                voci << Q(s);
            QStringList ora;
            for (int i = 0; i < cbx->count(); ++i)
                ora << cbx->itemText(i);
            if (ora != voci) {
                cbx->clear();
                cbx->addItems(voci);
            }
            cbx->setCurrentIndex(c.indice);
            break;
        }
        case TTipoControllo::Radio: {
            auto* bg = radio_.value(Q(c.nome));
            bg->setExclusive(false);
            const auto bottoni = bg->buttons();
            for (auto* b : bottoni) {
                const int id = bg->id(b);
                b->setVisible(id < static_cast<int>(c.voci.size()));
                b->setChecked(id == c.indice);
            }
            bg->setExclusive(true);
            break;
        }
        case TTipoControllo::Pulsante: break;
        }
    }
    for (const auto& gr : p_.Griglie()) {
        QTableWidget* t = griglie_.value(Q(gr.nome));
        if (!t)
            continue;
        for (int k = 0; k < t->columnCount(); ++k)
            t->setColumnHidden(k, !gr.colonne[k].visibile);
        for (int i = 0; i < t->rowCount() && i < static_cast<int>(gr.celle.size()); ++i)
            for (int k = 0; k < t->columnCount(); ++k) {
                const auto& col = gr.colonne[k];
                const QString testo = Q(gr.TestoCella(p_.Contesto(), i, k));
                const bool sel = !gr.selezionabile || gr.selezionabile(i, k);
                if (auto* cbx = qobject_cast<QComboBox*>(t->cellWidget(i, k))) {
                    const int idx = cbx->findText(testo);
                    if (idx < 0 && !testo.isEmpty()) {
                        cbx->addItem(testo);
                        cbx->setCurrentIndex(cbx->count() - 1);
                    } else {
                        cbx->setCurrentIndex(idx);
                    }
                } else if (QTableWidgetItem* it = t->item(i, k)) {
                    if (col.tipo == prefs::TTipoCella::Spunta)
                        it->setCheckState(gr.celle[i][k] != 0 ? Qt::Checked : Qt::Unchecked);
                    else
                        it->setText(testo);
                    Qt::ItemFlags fl = it->flags();
                    fl.setFlag(Qt::ItemIsEnabled, sel);
                    it->setFlags(fl);
                }
            }
    }
    aggiornando_ = false;
}
