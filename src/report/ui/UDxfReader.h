#pragma once
// "Importazione Dxf...": shows a DXF drawing through our DXF reader, lets
// the user pick the area to keep with the mouse and saves it as a bitmap
// for the report (foundation plans, paragraph pictures).
#include <QDialog>
#include <QImage>
#include <QRectF>
#include <filesystem>
#include <memory>

class QLabel;

namespace kestra {
class TDXFReaderD_vd;
}
namespace vantor {
struct DxfDisegno;
}

class TVistaDxf;

class TFDxfReader : public QDialog {
    Q_OBJECT
public:
    explicit TFDxfReader(QWidget* parent = nullptr);
    ~TFDxfReader() override;

    // The drawing and its reader (owned by the window).
    kestra::TDXFReaderD_vd* DXFReaderD2 = nullptr;

    // Reads the file and shows the whole drawing; false (after the
    // message) when it cannot be read, the drawing shown before stays.
    bool ApriDxf(const std::filesystem::path& file);
    // The part of the drawing to keep, in drawing units; an empty
    // rectangle keeps the whole drawing.
    void ImpostaArea(const QRectF& area);
    QRectF Area() const { return area_; }
    // The kept part as a picture whose longer side is `latoMax` pixels,
    // saved as a Windows bitmap; false (after the message) on failure.
    bool SalvaImmagine(const std::filesystem::path& bmp, int latoMax = 1200);

    // The picture of an area of a drawing (whole drawing when empty), white
    // ground, longer side `latoMax` pixels.
    static QImage ImmagineArea(const vantor::DxfDisegno& d, const QRectF& area, int latoMax);

    void FormCreate();
    void FormDestroy();

private:
    TVistaDxf* vista_ = nullptr;
    QLabel* stato_ = nullptr;
    QRectF area_;
    std::filesystem::path file_;
    friend class TVistaDxf;
};
