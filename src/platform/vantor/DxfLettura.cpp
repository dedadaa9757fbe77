#include "platform/vantor/DxfLettura.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/vantor/Flussi.h"
#include "platform/vantor/RtfModello.h"

namespace vantor {

EDxfDanneggiato::EDxfDanneggiato(const std::string& perche, long long riga)
    : EFileDanneggiato("File DXF danneggiato: " + perche + " (riga " + std::to_string(riga) + ")"), riga_(riga)
{
}

namespace {

struct Coppia {
    int codice = 0;
    std::string valore;
    long long riga = 0;
};

class Sorgente {
public:
    Sorgente(std::string_view t, const std::function<void(long long, long long)>& av) : t_(t), av_(av)
    {
        if (t_.size() >= 3 && static_cast<uint8_t>(t_[0]) == 0xEF && static_cast<uint8_t>(t_[1]) == 0xBB &&
            static_cast<uint8_t>(t_[2]) == 0xBF)
            i_ = 3;
        if (t_.substr(i_).starts_with("AutoCAD Binary DXF"))
            throw EDxfDanneggiato("il formato binario non è gestito, salvare il disegno in formato ASCII", 1);
    }

    bool Fine() const { return i_ >= t_.size() && !sospesa_; }

    const Coppia& Leggi()
    {
        if (sospesa_) {
            sospesa_ = false;
            return c_;
        }
        std::string_view codice = Riga();
        if (codice.empty() && i_ >= t_.size()) throw EDxfDanneggiato("il file finisce prima della sua chiusura", riga_);
        auto a = codice.find_first_not_of(" \t");
        auto b = codice.find_last_not_of(" \t");
        if (a == std::string_view::npos) throw EDxfDanneggiato("codice di gruppo mancante", riga_);
        codice = codice.substr(a, b - a + 1);
        int n = 0;
        auto [p, ec] = std::from_chars(codice.data(), codice.data() + codice.size(), n);
        if (ec != std::errc() || p != codice.data() + codice.size() || n < -5 || n > 1071)
            throw EDxfDanneggiato("codice di gruppo non valido \"" + std::string(codice.substr(0, 20)) + "\"", riga_);
        long long rigaCodice = riga_;
        if (i_ >= t_.size()) throw EDxfDanneggiato("valore mancante dopo il codice " + std::to_string(n), riga_);
        std::string_view v = Riga();
        c_.codice = n;
        c_.riga = rigaCodice;
        c_.valore.assign(v);
        if (av_ && (++conta_ % 4096 == 0)) av_(static_cast<long long>(t_.size()), static_cast<long long>(i_));
        return c_;
    }

    void Rimetti() { sospesa_ = true; }
    long long RigaCorrente() const { return riga_; }

private:
    std::string_view t_;
    const std::function<void(long long, long long)>& av_;
    std::size_t i_ = 0;
    long long riga_ = 0;
    Coppia c_;
    bool sospesa_ = false;
    long long conta_ = 0;

    std::string_view Riga()
    {
        ++riga_;
        std::size_t f = t_.find('\n', i_);
        std::size_t fine = f == std::string_view::npos ? t_.size() : f;
        std::string_view r = t_.substr(i_, fine - i_);
        if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
        i_ = f == std::string_view::npos ? t_.size() : f + 1;
        return r;
    }
};

double Reale(const Coppia& c)
{
    std::string_view s = c.valore;
    auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) throw EDxfDanneggiato("valore numerico mancante", c.riga + 1);
    s = s.substr(a);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v))
        throw EDxfDanneggiato("valore numerico non valido \"" + std::string(s.substr(0, 20)) + "\"", c.riga + 1);
    return v;
}

long long Intero(const Coppia& c)
{
    std::string_view s = c.valore;
    auto a = s.find_first_not_of(" \t");
    if (a == std::string_view::npos) throw EDxfDanneggiato("valore intero mancante", c.riga + 1);
    s = s.substr(a);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size())
        throw EDxfDanneggiato("valore intero non valido \"" + std::string(s.substr(0, 20)) + "\"", c.riga + 1);
    return v;
}

class Lettore {
public:
    Lettore(std::string_view t, IDxfRicevitore& r, const std::function<void(long long, long long)>& av)
        : s_(t, av), r_(r)
    {
    }

    void Leggi()
    {
        while (true) {
            if (s_.Fine()) throw EDxfDanneggiato("manca la fine del file (EOF)", s_.RigaCorrente());
            const Coppia& c = s_.Leggi();
            if (c.codice == 999) continue;
            if (c.codice != 0) throw EDxfDanneggiato("atteso l'inizio di una sezione", c.riga);
            if (c.valore == "EOF") return;
            if (c.valore != "SECTION") throw EDxfDanneggiato("atteso SECTION, trovato \"" + c.valore + "\"", c.riga);
            const Coppia& n = s_.Leggi();
            if (n.codice != 2) throw EDxfDanneggiato("sezione senza nome", n.riga);
            std::string nome = n.valore;
            if (nome == "HEADER") Intestazione();
            else if (nome == "TABLES") Tabelle();
            else if (nome == "BLOCKS") Blocchi();
            else if (nome == "ENTITIES") Entita(false);
            else Salta();
        }
    }

private:
    Sorgente s_;
    IDxfRicevitore& r_;
    bool utf8_ = false;

    std::string Testo(const std::string& v) const
    {
        std::string base = utf8_ ? v : [&] {
            std::string u;
            for (unsigned char b : v) AggiungiUtf8(u, DaByteWindows1252(b));
            return u;
        }();
        std::string r;
        for (std::size_t i = 0; i < base.size(); ++i) {
            if (base.compare(i, 3, "\\U+") == 0 && i + 7 <= base.size()) {
                unsigned cp = 0;
                auto [p, ec] = std::from_chars(base.data() + i + 3, base.data() + i + 7, cp, 16);
                if (ec == std::errc() && p == base.data() + i + 7) {
                    AggiungiUtf8(r, cp);
                    i += 6;
                    continue;
                }
            }
            r += base[i];
        }
        return r;
    }

    // Reads to the next group 0 (left unread).
    template <class F>
    void Gruppi(F&& f)
    {
        while (true) {
            if (s_.Fine()) return; // the caller names what was left open
            const Coppia& c = s_.Leggi();
            if (c.codice == 0) {
                s_.Rimetti();
                return;
            }
            f(c);
        }
    }

    void FineSezione(const Coppia& c)
    {
        if (c.codice != 0) throw EDxfDanneggiato("struttura della sezione non valida", c.riga);
    }

    void Salta()
    {
        while (true) {
            if (s_.Fine()) throw EDxfDanneggiato("sezione non chiusa (ENDSEC mancante)", s_.RigaCorrente());
            const Coppia& c = s_.Leggi();
            if (c.codice == 0 && c.valore == "ENDSEC") return;
            if (c.codice == 0 && c.valore == "EOF") throw EDxfDanneggiato("sezione non chiusa (ENDSEC mancante)", c.riga);
        }
    }

    void Intestazione()
    {
        std::string var;
        while (true) {
            if (s_.Fine()) throw EDxfDanneggiato("sezione HEADER non chiusa", s_.RigaCorrente());
            const Coppia& c = s_.Leggi();
            if (c.codice == 0) {
                if (c.valore == "ENDSEC") return;
                throw EDxfDanneggiato("sezione HEADER non valida", c.riga);
            }
            if (c.codice == 9) {
                var = c.valore;
                continue;
            }
            if (var == "$ACADVER") utf8_ = c.valore >= "AC1021";
            if (!var.empty()) r_.Intestazione(var + (c.codice == 20 ? ".y" : c.codice == 30 ? ".z" : ""), c.valore);
        }
    }

    void Tabelle()
    {
        while (true) {
            if (s_.Fine()) throw EDxfDanneggiato("sezione TABLES non chiusa", s_.RigaCorrente());
            const Coppia& c = s_.Leggi();
            FineSezione(c);
            if (c.valore == "ENDSEC") return;
            if (c.valore == "TABLE" || c.valore == "ENDTAB") {
                Gruppi([](const Coppia&) {});
                continue;
            }
            std::string tipo = c.valore;
            if (tipo == "LAYER") {
                DxfLayer l;
                l.spessore = -3;
                Gruppi([&](const Coppia& g) {
                    if (g.codice == 2) l.nome = Testo(g.valore);
                    else if (g.codice == 62) l.colore = static_cast<int>(std::abs(Intero(g)) % 1000);
                    else if (g.codice == 6) l.tipoLinea = Testo(g.valore);
                    else if (g.codice == 370) l.spessore = static_cast<int>(Intero(g));
                });
                r_.Layer(l);
            } else if (tipo == "LTYPE") {
                DxfTipoLinea t;
                Gruppi([&](const Coppia& g) {
                    if (g.codice == 2) t.nome = Testo(g.valore);
                    else if (g.codice == 3) t.descrizione = Testo(g.valore);
                    else if (g.codice == 49) t.elementi.push_back(Reale(g));
                });
                r_.TipoLinea(t);
            } else if (tipo == "STYLE") {
                std::string nome;
                Gruppi([&](const Coppia& g) {
                    if (g.codice == 2) nome = Testo(g.valore);
                });
                if (!nome.empty()) r_.StileTesto(nome);
            } else {
                Gruppi([](const Coppia&) {});
            }
        }
    }

    void Blocchi()
    {
        while (true) {
            if (s_.Fine()) throw EDxfDanneggiato("sezione BLOCKS non chiusa", s_.RigaCorrente());
            const Coppia& c = s_.Leggi();
            FineSezione(c);
            if (c.valore == "ENDSEC") return;
            if (c.valore != "BLOCK") {
                Gruppi([](const Coppia&) {});
                continue;
            }
            DxfBlocco b;
            Gruppi([&](const Coppia& g) {
                if (g.codice == 2) b.nome = Testo(g.valore);
                else if (g.codice == 8) b.layer = Testo(g.valore);
                else if (g.codice == 10) b.base.X = Reale(g);
                else if (g.codice == 20) b.base.Y = Reale(g);
            });
            r_.InizioBlocco(b);
            Entita(true);
            r_.FineBlocco();
        }
    }

    // Entities up to ENDSEC (section) or ENDBLK (block).
    void Entita(bool inBlocco)
    {
        std::optional<DxfEntita> polilinea; // R12 POLYLINE gathering its VERTEXes
        while (true) {
            if (s_.Fine())
                throw EDxfDanneggiato(inBlocco ? "blocco non chiuso (ENDBLK mancante)" : "sezione ENTITIES non chiusa",
                                      s_.RigaCorrente());
            const Coppia& c = s_.Leggi();
            FineSezione(c);
            std::string tipo = c.valore;
            long long riga = c.riga;
            if ((inBlocco && tipo == "ENDBLK") || (!inBlocco && tipo == "ENDSEC")) {
                Gruppi([](const Coppia&) {});
                if (polilinea) r_.Entita(*polilinea);
                return;
            }
            if (tipo == "ENDSEC" || tipo == "EOF")
                throw EDxfDanneggiato(inBlocco ? "blocco non chiuso (ENDBLK mancante)" : "sezione non chiusa", riga);
            if (tipo == "VERTEX" && polilinea) {
                TPointD p;
                double w0 = polilinea->larghezzaIniziale, w1 = polilinea->larghezzaFinale;
                Gruppi([&](const Coppia& g) {
                    if (g.codice == 10) p.X = Reale(g);
                    else if (g.codice == 20) p.Y = Reale(g);
                    else if (g.codice == 40) w0 = Reale(g);
                    else if (g.codice == 41) w1 = Reale(g);
                });
                if (polilinea->punti.empty()) {
                    polilinea->larghezzaIniziale = w0;
                    polilinea->larghezzaFinale = w1;
                }
                polilinea->punti.push_back(p);
                continue;
            }
            if (tipo == "SEQEND") {
                Gruppi([](const Coppia&) {});
                if (polilinea) r_.Entita(*polilinea);
                polilinea.reset();
                continue;
            }
            if (polilinea) {
                r_.Entita(*polilinea);
                polilinea.reset();
            }
            DxfEntita e = UnaEntita(tipo);
            if (tipo == "POLYLINE") polilinea = std::move(e);
            else r_.Entita(e);
        }
    }

    DxfEntita UnaEntita(const std::string& tipo)
    {
        DxfEntita e;
        e.stile.clear();
        static const std::pair<const char*, DxfTipo> tipi[] = {
            {"LINE", DxfTipo::Linea},       {"LWPOLYLINE", DxfTipo::Polilinea}, {"POLYLINE", DxfTipo::Polilinea},
            {"CIRCLE", DxfTipo::Cerchio},   {"ARC", DxfTipo::Arco},             {"POINT", DxfTipo::Punto},
            {"TEXT", DxfTipo::Testo},       {"DIMENSION", DxfTipo::Quota},      {"INSERT", DxfTipo::Inserto},
            {"HATCH", DxfTipo::Tratteggio}};
        e.tipo = DxfTipo::Altro;
        for (auto& [n, t] : tipi)
            if (tipo == n) e.tipo = t;
        e.nomeTipo = tipo;
        TPointD p[5];
        bool visto[5] = {};
        bool inPercorso = false; // hatch boundary vertices
        int percorsi = 0;        // hatch boundary paths met
        bool subAllineata = false;
        double wCostante = -1;
        bool primaLarghezza = true;
        int flag = 0;
        int sovrascrittura = 0; // dimension style variable being overridden
        Gruppi([&](const Coppia& g) {
            const int k = g.codice;
            if (e.tipo == DxfTipo::Altro) e.gruppi.emplace_back(k, g.valore);
            switch (k) {
            case 8: e.layer = Testo(g.valore); return;
            case 6: e.tipoLinea = Testo(g.valore); return;
            case 62: e.colore = static_cast<int>(Intero(g)); return;
            case 48: e.scalaTipoLinea = Reale(g); return;
            default: break;
            }
            if (e.tipo == DxfTipo::Polilinea && tipo == "LWPOLYLINE") {
                if (k == 10) e.punti.push_back({Reale(g), 0});
                else if (k == 20 && !e.punti.empty()) e.punti.back().Y = Reale(g);
                else if (k == 70) e.chiusa = (Intero(g) & 1) != 0;
                else if (k == 43) wCostante = Reale(g);
                else if (k == 40 && primaLarghezza) e.larghezzaIniziale = Reale(g);
                else if (k == 41 && primaLarghezza) {
                    e.larghezzaFinale = Reale(g);
                    primaLarghezza = false;
                }
                return;
            }
            if (e.tipo == DxfTipo::Polilinea) { // R12 head
                if (k == 70) e.chiusa = (Intero(g) & 1) != 0;
                else if (k == 40) e.larghezzaIniziale = Reale(g);
                else if (k == 41) e.larghezzaFinale = Reale(g);
                return;
            }
            if (e.tipo == DxfTipo::Tratteggio) {
                // The first boundary path is the outline, the next ones its
                // islands.
                auto& anello = percorsi <= 1 ? e.punti : e.isole.back();
                if (k == 2) e.motivo = Testo(g.valore);
                else if (k == 92) {
                    if (++percorsi > 1) e.isole.emplace_back();
                } else if (k == 93) inPercorso = true;
                else if (k == 97) inPercorso = false;
                else if (k == 10 && inPercorso) anello.push_back({Reale(g), 0});
                else if (k == 20 && inPercorso && !anello.empty()) anello.back().Y = Reale(g);
                else if (k == 41) e.scalaMotivo = Reale(g);
                return;
            }
            if (k >= 10 && k <= 14) {
                p[k - 10].X = Reale(g);
                visto[k - 10] = true;
                return;
            }
            if (k >= 20 && k <= 24) {
                p[k - 20].Y = Reale(g);
                return;
            }
            switch (k) {
            case 1: e.testo = Testo(g.valore); break;
            case 2:
                if (e.tipo == DxfTipo::Quota) e.bloccoQuota = Testo(g.valore);
                else e.blocco = Testo(g.valore);
                break;
            case 7: e.stile = Testo(g.valore); break;
            case 40:
                if (e.tipo == DxfTipo::Testo) e.altezza = Reale(g);
                else e.raggio = Reale(g);
                break;
            case 41:
                if (e.tipo == DxfTipo::Testo) e.fattoreLarghezza = Reale(g);
                else e.scalaX = Reale(g);
                break;
            case 42:
                if (e.tipo == DxfTipo::Quota) e.misura = Reale(g);
                else e.scalaY = Reale(g);
                break;
            case 50:
                if (e.tipo == DxfTipo::Arco) e.angolo1 = Reale(g);
                else e.rotazione = Reale(g);
                break;
            case 51: e.angolo2 = Reale(g); break;
            case 70: flag = static_cast<int>(Intero(g)); break;
            case 72: e.allineaH = static_cast<int>(Intero(g)); break;
            case 73: e.allineaV = static_cast<int>(Intero(g)); break;
            case 100:
                if (g.valore == "AcDbRotatedDimension") subAllineata = false;
                break;
            case 1070: sovrascrittura = static_cast<int>(Intero(g)); break;
            case 1040:
                if (e.tipo == DxfTipo::Quota && sovrascrittura == 140) e.altezza = Reale(g);
                if (e.tipo == DxfTipo::Quota && sovrascrittura == 41) e.freccia = Reale(g);
                if (e.tipo == DxfTipo::Quota && sovrascrittura == 144) e.fattoreLunghezza = Reale(g);
                sovrascrittura = 0;
                break;
            default: break;
            }
        });
        if (e.tipo == DxfTipo::Polilinea && wCostante >= 0 && e.larghezzaIniziale == 0 && e.larghezzaFinale == 0)
            e.larghezzaIniziale = e.larghezzaFinale = wCostante;
        if (e.stile.empty()) e.stile = "STANDARD";
        if (e.tipo == DxfTipo::Tratteggio) {
            e.chiusa = true;
            std::erase_if(e.isole, [](const std::vector<TPointD>& a) { return a.size() < 3; });
        }
        switch (e.tipo) {
        case DxfTipo::Linea: e.punti = {p[0], p[1]}; break;
        case DxfTipo::Cerchio:
        case DxfTipo::Arco:
        case DxfTipo::Punto:
        case DxfTipo::Inserto: e.punti = {p[0]}; break;
        case DxfTipo::Testo: e.punti = {(e.allineaH || e.allineaV) && visto[1] ? p[1] : p[0]}; break;
        case DxfTipo::Quota:
            e.punti = {p[0], p[1], p[3], p[4]};
            e.tipoQuota = (flag & 7) == 1 ? 1 : 0;
            (void)subAllineata;
            break;
        case DxfTipo::Altro:
            for (int i = 0; i < 5; ++i)
                if (visto[i]) e.punti.push_back(p[i]);
            break;
        default: break;
        }
        return e;
    }
};

class Costruttore : public IDxfRicevitore {
public:
    explicit Costruttore(DxfDisegno& d) : d_(d) { d_.layer.clear(); d_.tipiLinea.clear(); d_.stiliTesto.clear(); }

    void Intestazione(const std::string& v, const std::string& valore) override
    {
        double x = 0;
        auto [p, ec] = std::from_chars(valore.data(), valore.data() + valore.size(), x);
        bool ok = ec == std::errc() && p == valore.data() + valore.size() && std::isfinite(x);
        if (!ok) return;
        if (v == "$LIMMIN") d_.limiteMin.X = x;
        else if (v == "$LIMMIN.y") d_.limiteMin.Y = x;
        else if (v == "$LIMMAX") d_.limiteMax.X = x;
        else if (v == "$LIMMAX.y") d_.limiteMax.Y = x;
        else if (v == "$DIMASZ") d_.dimAsz = x;
        else if (v == "$DIMTXT") d_.dimTxt = x;
        else if (v == "$DIMSE1") d_.dimSe1 = x != 0;
        else if (v == "$DIMSE2") d_.dimSe2 = x != 0;
        else if (v == "$INSUNITS") d_.unita = static_cast<int>(x);
    }
    void Layer(const DxfLayer& l) override
    {
        if (!d_.TrovaLayer(l.nome)) d_.layer.push_back(l);
    }
    void TipoLinea(const DxfTipoLinea& t) override
    {
        if (t.nome != "ByBlock" && t.nome != "ByLayer" && t.nome != "BYBLOCK" && t.nome != "BYLAYER") d_.AggiungiTipoLinea(t);
    }
    void StileTesto(const std::string& n) override { d_.AggiungiStileTesto(n); }
    void InizioBlocco(const DxfBlocco& b) override
    {
        blocco_ = nullptr;
        inBlocco_ = true;
        // Layout blocks and dimension pictures are made again on writing.
        if (b.nome.empty() || b.nome[0] == '*' || b.nome == "FrecciaBrivon") return;
        d_.blocchi.push_back(b);
        blocco_ = &d_.blocchi.back();
    }
    void FineBlocco() override
    {
        blocco_ = nullptr;
        inBlocco_ = false;
    }
    void Entita(const DxfEntita& e) override
    {
        if (blocco_) blocco_->entita.push_back(e);
        else if (!inBlocco_) d_.entita.push_back(e);
    }

private:
    DxfDisegno& d_;
    DxfBlocco* blocco_ = nullptr;
    bool inBlocco_ = false;
};

} // namespace

void LeggiDxf(std::string_view testo, IDxfRicevitore& ricevitore,
              const std::function<void(long long, long long)>& avanzamento)
{
    if (testo.find_first_not_of(" \t\r\n") == std::string_view::npos) throw EDxfDanneggiato("il file è vuoto", 1);
    Lettore(testo, ricevitore, avanzamento).Leggi();
    if (avanzamento) avanzamento(static_cast<long long>(testo.size()), static_cast<long long>(testo.size()));
}

DxfDisegno LeggiDisegnoDxf(std::string_view testo)
{
    DxfDisegno d;
    Costruttore c(d);
    LeggiDxf(testo, c);
    if (!d.TrovaLayer("0")) d.layer.insert(d.layer.begin(), DxfLayer{"0", 7, "CONTINUOUS", -3});
    d.AggiungiTipoLinea({"CONTINUOUS", "Solid line", {}});
    d.AggiungiStileTesto("STANDARD");
    return d;
}

DxfDisegno CaricaDxf(const std::filesystem::path& file, const std::function<void(long long, long long)>& avanzamento)
{
    std::vector<uint8_t> b = CaricaFile(file);
    std::string_view t(reinterpret_cast<const char*>(b.data()), b.size());
    DxfDisegno d;
    Costruttore c(d);
    LeggiDxf(t, c, avanzamento);
    if (!d.TrovaLayer("0")) d.layer.insert(d.layer.begin(), DxfLayer{"0", 7, "CONTINUOUS", -3});
    d.AggiungiTipoLinea({"CONTINUOUS", "Solid line", {}});
    d.AggiungiStileTesto("STANDARD");
    return d;
}

} // namespace vantor
