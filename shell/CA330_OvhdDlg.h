#pragma once
// The main dialog: the cockpit window for the whole life of the program. It connects to the two
// shared records, starts the loading banner, reads the program ini file, loads the cockpit picture
// into its memory image, places the display units and the panels, and then runs the cockpit: the
// frame function called by the real-time loop (started by the first left click), keyboard and drag
// scrolling of the view over the picture, routing of mouse messages to the cockpit manager,
// painting of panels and displays into the memory image and its copy onto the window, and an
// orderly shutdown when the window closes.
//
// Mouse record types: 0 none or released, 1 left button down, 2 right button down (also Home),
// 3 wheel towards the user (also Page Up), 4 wheel away from the user (also Page Down), 5 left
// double click; x and y are the pointer relative to the picture area of the window.
#include "app/BaseDisplay.h"
#include "base/files/QX_Remember.h"
#include "base/shm/CTrnShm.h"
#include "base/shm/QX_P_0001_02_Shm.h"
#include "navdata/NavDataBase.h"
#include "panels/CScreenPosition.h"
#include "panels/CockpitManagerInterface.h"
#include "panels/CockpitMouseEvent.h"
#include "platform/Bitmap.h"
#include "platform/ChangedArea.h"
#include "platform/Clock.h"
#include "platform/EventPump.h"
#include "platform/MainWindow.h"
#include "platform/RecordLock.h"
#include "shell/DisplayManager.h"
#include "shell/ViewScroll.h"
#include "shell/ViewTrace.h"

#include <cstdint>
#include <cstdio>
#include <memory>

class CIniRead;
class CRealTimeLoop;

// What the dialog runs on. Everything is owned by the caller and outlives the dialog.
struct ShellServices {
    plat::MainWindow* window = nullptr;
    plat::Clock* clock = nullptr;
    plat::EventPump* pump = nullptr;
    // Null while the program has no cockpit panels: start-up, frames and mouse messages then leave
    // the cockpit manager's steps out.
    CockpitManagerInterface* cockpitManager = nullptr;
    // The display heads the display manager places; null while there are none.
    const DisplayHeads* displayHeads = nullptr;
    // Runway, airport, fix and navaid databases in load order; a null entry is not loaded.
    NavDataBase* dataBases[4] = {};
    // Where the view trace lines go (first frame and every change of the scroll position); null
    // writes none.
    FILE* viewTrace = nullptr;
};

class CA330_OvhdDlg : public plat::MainWindowHandler {
public:
    static constexpr int kTextSize = 1024;
    static constexpr char kPartNumber[] = "QX-P-0026 v1.1";
    static constexpr char kIniFileName[] = "Plandor.ini";
    // The window: 670 x 457 dialog units of an 8-point font (1.5 and 1.625 pixels per unit), with
    // the empty marker group box of 8 x 12 units at the top-left; the picture area starts 2 pixels
    // right of the marker.
    static constexpr plat::MainWindowTemplate kTemplate = {"Plandor", 1005, 743, plat::Rect{0, 0, 12, 20}};

    explicit CA330_OvhdDlg(const ShellServices& services);
    ~CA330_OvhdDlg() override;
    CA330_OvhdDlg(const CA330_OvhdDlg&) = delete;
    CA330_OvhdDlg& operator=(const CA330_OvhdDlg&) = delete;

    // Runs the window until it is closed.
    int32_t DoModal();

    // Window messages.
    void OnInitDialog() override;
    void OnLeftButtonDown(plat::Point point) override;
    void OnLeftButtonUp(plat::Point point) override;
    void OnLeftButtonDoubleClick(plat::Point point) override;
    void OnRightButtonDown(plat::Point point) override;
    void OnRightButtonUp(plat::Point point) override;
    void OnRightButtonDoubleClick(plat::Point point) override;
    void OnMouseMove(plat::Point point) override;
    void OnMouseWheel(int32_t delta, plat::Point point) override;
    void OnPaint(plat::WindowPainter& painter) override;
    void OnClose() override;

    // Start-up.
    bool InitialiseDialog();
    void SetDefaults();
    bool ConnectSharedMemory();
    void ReadIniFile();
    bool UpdateDisplay();
    bool LoadPicture(const char* path);
    void SetFrameRate();
    void CreateRealTimeLoop();
    void InitialiseWindowGeometry();
    bool InitialiseNavDataBases();

    // Frames, view, mouse and paint.
    void StartRealTimeIfIdle();
    void StartRealTime();
    void RealTimeFrame();
    void FrameUpdate();
    void ReadScrollKeys();
    void ScrollByKey(int32_t direction);
    void ScrollBy(int32_t dx, int32_t dy);
    void ClampView();
    void UpdateScreenPosition();
    void UpdateViewRectangle();
    void ClearPageRequest();
    void InvalidatePictureArea();
    // What the frame drew, in the window (see the source).
    void InvalidateChanges();
    // Stores the point as the event position, then hands the event to the panels.
    void RouteMouseEvent(plat::Point point);
    void PaintCockpit(plat::WindowPainter& painter);
    // Panels and displays into the memory image; false when nothing may be drawn (no record, paint
    // inhibited, failed start-up, minimised window).
    bool DrawCockpit();
    void DrawPanels();
    bool BlitPicture(plat::WindowPainter& painter, double scaleX, double scaleY);
    // Not used by the window: a fixed view over the pedestal.
    void ResetView();

    // Shutdown.
    void Shutdown();
    bool ReleaseResources();
    void DeleteRealTimeLoop();
    void DeleteSharedMemory();

    // State, for the program's own tests and tools.
    bool IsInitFailed() const { return m_InitFailed != 0; }
    const char* GetStatusText() const { return m_StatusText; }
    const char* GetTitle() const { return m_Title; }
    uint32_t GetFrameCounter() const { return m_FrameCounter; }
    int32_t GetScrollX() const { return m_ScrollX; }
    int32_t GetScrollY() const { return m_ScrollY; }
    int32_t GetOriginX() const { return m_OriginX; }
    int32_t GetOriginY() const { return m_OriginY; }
    const CockpitMouseEvent& GetMouseEvent() const { return m_MouseEvent; }
    const plat::Rect& GetViewRect() const { return m_ViewRect; }
    bool IsSkippingDisplays() const { return m_SkipDisplayDraw != 0; }
    bool HasRealTimeLoop() const { return m_pRealTimeLoop != nullptr; }
    GenericSimSharedMemory* GetSharedRecord() const { return sharedRecord; }
    TrnShmSpace* GetTerrainRecord() const { return m_pTrn; }
    const plat::Bitmap& GetPicture() const { return m_Picture; }
    DisplayManager& GetDisplayManager() { return m_DisplayManager; }

private:
    // The front end's lock on the simulation record, taken when the record exists (before the
    // attach, so that a refused start changes nothing); false, with the status text, when a live
    // front end holds it.
    bool LockRecord();
    // Names the ini file, its folder and the failed entry on standard error.
    void ReportIniFailure(const CIniRead& reader);
    void ShowMessageBox(const char* text, const char* caption, plat::MessageIcon icon);
    // Every bitmap resource the heads load (the altitude digit strips, the ND background, the
    // terrain patterns), checked once: one that does not load, or is not the size it is made in,
    // is named on standard error with what is wrong; the heads only log theirs, and the program
    // opens no log file of its own. The program runs on without it.
    void ReportUnusableBitmapResources();
    // After a load: a table that filled is named in the start-up progress and noted for the banner.
    void ReportFullTable(NavDataBase& base, const char* name, const char* step);
    // The view's position on the mouse record for a window point.
    void SetPosition(plat::Point point);
    view_scroll::Geometry ViewGeometry() const;
    // Once the frames run, the view trace sees every scroll position.
    void TraceView();

    ShellServices m_Services;
    plat::MainWindow& m_Window;

    DisplayManager m_DisplayManager;
    std::unique_ptr<QX_P_0001_02_Shm> m_pSharedMemory;
    GenericSimSharedMemory* sharedRecord;
    BaseDisplay m_BaseDisplay;
    std::unique_ptr<CRealTimeLoop> m_pRealTimeLoop;
    CockpitManagerInterface* m_pCockpitManager;
    CScreenPosition m_ScreenPosition;
    char m_StatusText[kTextSize];
    uint32_t m_InitFailed;
    int32_t m_PictureWidth;
    int32_t m_PictureHeight;
    int32_t m_ScrollX;
    int32_t m_ScrollY;
    plat::Rect m_ClientRect;
    uint8_t m_FirstFrame;
    uint32_t m_FrameCounter;
    int32_t m_ViewWidth;
    int32_t m_ViewHeight;
    int32_t m_BorderHeight;
    plat::Rect m_ViewRect;
    char m_CockpitBitmapPath[kTextSize];
    char m_MainPicturePath[kTextSize];
    uint8_t m_Closed;
    uint8_t m_SkipDisplayDraw;
    double m_FrameRate;
    int32_t m_CycleCounter;
    int32_t m_FrameBorderWidth;
    int32_t m_OriginX;
    int32_t m_OriginY;
    int32_t m_LastMouseX;
    int32_t m_LastMouseY;
    // The memory image: the cockpit picture, and the context that draws into it.
    plat::Bitmap m_Picture;
    std::unique_ptr<plat::Dc> m_MemDC;
    // Where the memory image changed since the last frame's invalidation, and the picture as the
    // window was last told to show it.
    plat::ChangedArea m_PictureChanges;
    plat::Bitmap m_ShownPicture;
    CockpitMouseEvent m_MouseEvent;
    uint8_t m_Quit;
    // Set while the loop's Run is on the stack: the loop is then deleted when Run returns.
    uint8_t m_LoopRunning;
    char m_Title[kTextSize];
    // One line per database whose table filled in this start-up ("Airports: 20000 kept, ...").
    char m_FullTablesText[kTextSize];
    plat::Rect m_WindowRect;
    // The view the window was last wholly invalidated for; set while later frames only changed
    // parts of it.
    uint8_t m_ShownValid;
    int32_t m_ShownScrollX;
    int32_t m_ShownScrollY;
    plat::Rect m_ShownWindowRect;
    QX_Remember m_RefreshWatch;
    TrnShmSpace* m_pTrn;
    std::unique_ptr<CTrnShm> m_pTrnShm;
    ViewTrace m_ViewTrace;
    // Held for the dialog's life; the system drops it however the program ends.
    plat::RecordLock m_FrontEndLock;
};
