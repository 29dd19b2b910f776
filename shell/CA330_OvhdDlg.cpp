#include "shell/CA330_OvhdDlg.h"

#include "app/BitmapResources.h"
#include "base/files/LogFileClass.h"
#include "base/numerics/Limit.h"
#include "base/shm/RecordRoles.h"
#include "base/startup/CIniRead.h"
#include "base/startup/QuindleIf.h"
#include "base/startup/ViewInitialise.h"
#include "base/text/ConfigControl.h"
#include "base/text/TextFunctions.h"
#include "navdata/CDataFileReader.h"
#include "navdata/NavDataBaseSet.h"
#include "nd/TerrainPatterns.h"
#include "panels/CBasePanel.h"
#include "panels/CCockpitManager.h"
#include "platform/Paths.h"
#include "platform/Saturate.h"
#include "platform/SharedMemory.h"
#include "platform/qt/BitmapFile.h"
#include "platform/qt/MemoryDc.h"
#include "shell/CRealTimeLoop.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Flags of the ini read: the main picture (0x1) and the cockpit bitmap folder (0x4) are fatal.
constexpr uint32_t kIniFatalEntries = 0x5;
constexpr double kDefaultFrameRate = 30.0;
constexpr double kRunFrameRate = 20.0;
// Resource ids the display units take their bitmaps by.
constexpr int32_t kNdBackgroundBitmap = 131;
constexpr int32_t kAltitudeDigitBitmap1 = 129;
constexpr int32_t kAltitudeDigitBitmap2 = 130;
// Frames counted before the full cycle starts, and the length of the cycle that re-reads the
// window rectangle (count 1) and clears page requests (count 11).
constexpr uint32_t kFirstFullFrame = 20;
constexpr int32_t kCycleLength = 20;
constexpr int32_t kCycleReadWindow = 1;
constexpr int32_t kCycleClearPage = 11;
// Bounds of the view rectangle handed to the panels.
constexpr int32_t kViewLimitX = 100000;
constexpr int32_t kViewLimitY = 10000;

} // namespace

CA330_OvhdDlg::CA330_OvhdDlg(const ShellServices& services)
    : m_Services(services), m_Window(*services.window), sharedRecord(nullptr),
      m_pCockpitManager(services.cockpitManager), m_StatusText{}, m_InitFailed(1), m_PictureWidth(0),
      m_PictureHeight(0), m_ScrollX(0), m_ScrollY(0), m_FirstFrame(1), m_FrameCounter(0), m_ViewWidth(0),
      m_ViewHeight(0), m_BorderHeight(0), m_CockpitBitmapPath{}, m_MainPicturePath{}, m_Closed(0), m_SkipDisplayDraw(0),
      m_FrameRate(kDefaultFrameRate), m_CycleCounter(0), m_FrameBorderWidth(0), m_OriginX(0), m_OriginY(0),
      m_LastMouseX(0), m_LastMouseY(0), m_MouseEvent{}, m_Quit(0), m_LoopRunning(0), m_Title{}, m_FullTablesText{},
      m_ShownValid(0), m_ShownScrollX(0), m_ShownScrollY(0), m_pTrn(nullptr), m_ViewTrace(services.viewTrace)
{
    if (m_Services.displayHeads != nullptr) {
        m_DisplayManager.SetHeads(*m_Services.displayHeads);
    }
}

CA330_OvhdDlg::~CA330_OvhdDlg()
{
    // A dialog that was never closed (tests) still detaches from the records.
    if (m_Closed == 0) {
        m_Quit = 1;
        ReleaseResources();
    }
}

int32_t CA330_OvhdDlg::DoModal() { return m_Window.DoModal(*this); }

void CA330_OvhdDlg::ShowMessageBox(const char* text, const char* caption, plat::MessageIcon icon)
{
    LogFileClass log;
    log.Log("%s: %s", caption, text);
    m_Window.ShowMessageBox(caption, text, icon);
}

// ---------------------------------------------------------------------------------------------
// Start-up

void CA330_OvhdDlg::OnInitDialog()
{
    m_InitFailed = InitialiseDialog() ? 0 : 1;
    if (m_InitFailed != 0) {
        LogFileClass log;
        log.Log("CA330_OvhdDlg::OnInitDialog --> %s", m_StatusText);
        char reason[kTextSize];
        SafeCopy(reason, m_StatusText, sizeof(reason));
        fprintf(stderr, "Plandor: start-up error: %s\n", ReplaceChar(reason, '\n', ' '));
    }
    // Without its records there is nothing to show: once its message has been seen the program
    // ends by itself.
    if (sharedRecord == nullptr) {
        fprintf(stderr, "Plandor: the shared records could not be attached; the program ends\n");
        OnClose();
    }
}

void CA330_OvhdDlg::SetDefaults()
{
    m_FrameCounter = 0;
    m_CycleCounter = 0;
    m_Closed = 0;
    m_FirstFrame = 1;
    m_pSharedMemory.reset();
    sharedRecord = nullptr;
    m_pRealTimeLoop.reset();
    m_FrameRate = kDefaultFrameRate;
}

bool CA330_OvhdDlg::InitialiseDialog()
{
    m_InitFailed = 1;
    SetDefaults();
    m_pTrnShm.reset();
    m_pTrn = nullptr;
    m_Quit = 0;
    SafeCopy(m_StatusText, " *** Initialisation Ok ***", sizeof(m_StatusText));

    if (!ConnectSharedMemory()) {
        ShowMessageBox(m_StatusText, "CA330_OvhdDlg::InitialiseDialog", plat::MessageIcon::Information);
        return false;
    }

    // The banner shows the start-up from here on; a failure leaves it showing the error.
    std::unique_ptr<QuindleIf> banner = std::make_unique<QuindleIf>(sharedRecord);
    banner->StartBanner();
    banner->SetLoadingText(kPartNumber);
    banner->SetProgress(5);
    const auto fail = [&](const char* message) {
        banner->SetMessageText(message);
        banner->SetErrorFlag();
        return false;
    };

    SafeSprintf(m_Title, sizeof(m_Title), "%s [%s ]", kPartNumber, kGenericSimVersionText);
    m_Window.SetTitle(m_Title);

    m_BaseDisplay.SetInitialised();
    banner->AddProgress(5);

    m_FrameBorderWidth = m_Window.GetFrameBorderWidth();
    m_BorderHeight = m_Window.GetBorderHeight();
    m_OriginX = m_Window.GetMarkerRect().right + 2;
    m_OriginY = m_BorderHeight + 2;

    ReadIniFile();
    banner->AddProgress(10);

    if (!UpdateDisplay()) {
        m_InitFailed = 1;
        return fail("Unable tp load main picture");
    }

    SetFrameRate();
    banner->AddProgress(10);

    // The displays run the panels' fit; the heads take it before they are placed.
    m_DisplayManager.SetAircraftType(CCockpitManager::kAircraftType);
    if (!m_DisplayManager.Initialise(m_pTrn, sharedRecord, &m_BaseDisplay)) {
        SafeCopy(m_StatusText, m_DisplayManager.GetErrorText(), sizeof(m_StatusText));
        return fail(m_StatusText);
    }
    m_DisplayManager.LoadBackgroundBitmaps(kNdBackgroundBitmap, kNdBackgroundBitmap);
    // The terrain maps take their patterns before their first update.
    m_DisplayManager.SetTerrainPatterns(&TerrainPatterns::Generated());
    m_DisplayManager.LoadAltitudeDigitBitmaps(kAltitudeDigitBitmap1, kAltitudeDigitBitmap2);
    ReportUnusableBitmapResources();
    banner->AddProgress(10);

    CBasePanel::SetSharedRecord(sharedRecord);
    if (m_pCockpitManager != nullptr) {
        m_pCockpitManager->SetSharedRecord(sharedRecord);
        // The MCDU copy flag stays set, so the screens are copied and drawn every frame.
        if (!m_pCockpitManager->Initialise(m_CockpitBitmapPath)) {
            SafeCopy(m_StatusText, m_pCockpitManager->GetErrorText(), sizeof(m_StatusText));
            return fail(m_StatusText);
        }
        m_pCockpitManager->SetUpMcduDisplays(sharedRecord, &m_BaseDisplay);
        m_pCockpitManager->SetPanelsLocked(false);
    }
    banner->AddProgress(10);

    CreateRealTimeLoop();
    banner->AddProgress(10);

    InitialiseWindowGeometry();
    banner->AddProgress(10);

    if (!InitialiseNavDataBases()) {
        banner->SetMessageText("Unable to load Nav Data");
        banner->SetWarningFlag();
    } else if (m_FullTablesText[0] != '\0') {
        // Every record that fitted is loaded and the cockpit runs, but the data is incomplete.
        banner->SetMessageText(m_FullTablesText);
        banner->SetWarningFlag();
    } else {
        banner->SetDoneFlag();
    }

    CloseConfigReport();
    m_SkipDisplayDraw = 0;
    return true;
}

bool CA330_OvhdDlg::ConnectSharedMemory()
{
    if (!LockRecord()) {
        return false;
    }
    m_pSharedMemory = std::make_unique<QX_P_0001_02_Shm>();
    if (!m_pSharedMemory->IsConnected()) {
        SafeSprintf(m_StatusText, sizeof(m_StatusText), "%s", m_pSharedMemory->GetErrorString());
        sharedRecord = nullptr;
        return false;
    }
    // A record this program created is locked now; another front end may have won the race.
    if (!m_FrontEndLock.IsHeld() && !LockRecord()) {
        m_pSharedMemory.reset();
        return false;
    }
    char countText[kTextSize];
    if (m_pSharedMemory->DescribeCount(countText, sizeof(countText))) {
        fprintf(stderr, "Plandor: %s\n", countText);
    }
    sharedRecord = m_pSharedMemory->GetSharedRecord();

    m_pTrnShm = std::make_unique<CTrnShm>();
    if (!m_pTrnShm->IsConnected()) {
        SafeSprintf(m_StatusText, sizeof(m_StatusText), "%s", m_pTrnShm->GetErrorString());
        m_pTrn = nullptr;
        return false;
    }
    m_pTrn = m_pTrnShm->GetRecord();
    return true;
}

bool CA330_OvhdDlg::LockRecord()
{
    char name[CBaseSharedMemory::kNameSize];
    char error[512];
    if (!plat::MakeSharedMemoryName(kGenericSimRecordName, name, sizeof(name), error, sizeof(error))) {
        return true;  // the attach reports the name
    }
    const plat::RecordLock::Result result = m_FrontEndLock.Take(name, record_roles::kFrontEnd);
    if (result == plat::RecordLock::Result::HeldByAnother) {
        const char* suffix = getenv(plat::kSharedMemorySuffixVariable);
        SafeSprintf(m_StatusText, sizeof(m_StatusText),
                    "CA330_OvhdDlg::ConnectSharedMemory --> another Plandor runs on the record %s (%s \"%s\"): this "
                    "one does not start and leaves the record as it is",
                    name, plat::kSharedMemorySuffixVariable, suffix != nullptr ? suffix : "");
        return false;
    }
    if (result == plat::RecordLock::Result::Failed) {
        fprintf(stderr, "Plandor: the record %s cannot be locked (%s): a second front end would not be seen\n",
                name, m_FrontEndLock.ErrorText());
    }
    return true;
}

void CA330_OvhdDlg::ReadIniFile()
{
    std::unique_ptr<CIniRead> reader = std::make_unique<CIniRead>(sharedRecord, kIniFileName);
    reader->SetOwnFrameRate(static_cast<int32_t>(kRunFrameRate));
    if (reader->ReadIniFile(kIniFatalEntries)) {
        SafeCopy(m_MainPicturePath, reader->GetMainPicture(), sizeof(m_MainPicturePath));
        CopyN(m_CockpitBitmapPath, sharedRecord->control.CockpitBitmapPath, ControlBlock::kPathSize - 1);
        return;
    }
    ReportIniFailure(*reader);
}

void CA330_OvhdDlg::ReportIniFailure(const CIniRead& reader)
{
    // The start-up record keeps the reader's own texts; a person reading standard error learns
    // which file, in which folder, and which entry.
    char folder[kTextSize];
    if (!plat::GetCurrentFolder(folder, sizeof(folder))) {
        SafeCopy(folder, "(the current folder)", sizeof(folder));
    }
    // The main picture is the last entry that can end the reading: a picture named and missing
    // is what ended it, and the ini file itself is sound.
    const char* const picture = reader.GetMainPicture();
    if (picture[0] != '\0' && !plat::PathExists(picture)) {
        char opened[kTextSize];
        if (!plat::ResolvePath(picture, opened, sizeof(opened))) {
            SafeCopy(opened, picture, sizeof(opened));
        }
        fprintf(stderr, "Plandor: the cockpit picture %.400s that %s in %.400s names (FILES MainPicture) is missing\n",
                opened, kIniFileName, folder);
        return;
    }
    char reason[kTextSize];
    if (plat::IsFolder(kIniFileName)) {
        SafeCopy(reason, "it is a folder, not a file", sizeof(reason));
    } else {
        SafeCopy(reason, reader.GetLastError(), sizeof(reason));
        ReplaceChar(reason, '\n', ' ');
    }
    const std::string& problem = reader.GetProblemText();
    fprintf(stderr, "Plandor: the ini file %s in %s cannot be used: %.400s%s%.400s\n", kIniFileName, folder, reason,
            problem.size() > 1 ? ": " : "", problem.size() > 1 ? problem.c_str() : "");
}

bool CA330_OvhdDlg::UpdateDisplay()
{
    const bool loaded = LoadPicture(m_MainPicturePath);
    m_BaseDisplay.SetDC(m_MemDC.get());
    if (!loaded) {
        ShowMessageBox(m_StatusText, "THE_CLASS_DEF::UpdateDisplay", plat::MessageIcon::Information);
        return false;
    }
    return true;
}

bool CA330_OvhdDlg::LoadPicture(const char* path)
{
    // One load per dialog: a second call keeps the picture already loaded.
    if (m_Picture.IsEmpty()) {
        char reason[kTextSize];
        if (!plat::LoadBitmapFile(path, m_Picture, reason, sizeof(reason))) {
            SafeSprintf(m_StatusText, sizeof(m_StatusText), "THE_CLASS_DEF::LoadPicture\n%s\n%s", path, reason);
            return false;
        }
        m_MemDC = plat::CreateMemoryDc(m_Picture);
        m_PictureChanges.Reset(m_Picture.Width(), m_Picture.Height());
        // What the window shows; a picture too large for a second copy is copied wholly each frame.
        if (!m_ShownPicture.Create(m_Picture.Width(), m_Picture.Height())) {
            m_ShownPicture.Release();
        }
        m_MemDC->TrackChanges(&m_PictureChanges);
    }
    m_PictureWidth = m_Picture.Width();
    m_PictureHeight = m_Picture.Height();
    return true;
}

void CA330_OvhdDlg::SetFrameRate() { m_FrameRate = kRunFrameRate; }

void CA330_OvhdDlg::CreateRealTimeLoop()
{
    m_pRealTimeLoop = std::make_unique<CRealTimeLoop>(this, *m_Services.clock, *m_Services.pump,
                                                      static_cast<int32_t>(m_FrameRate));
}

void CA330_OvhdDlg::InitialiseWindowGeometry()
{
    m_ClientRect = m_Window.GetClientRect();
    m_ScrollY = view_scroll::kStartY;
    m_ScrollX = view_scroll::kStartX;
    m_ViewWidth = m_ClientRect.right - m_ClientRect.left - m_OriginX;
    m_ViewHeight = m_ClientRect.bottom - m_ClientRect.top - m_OriginY;
}

bool CA330_OvhdDlg::InitialiseNavDataBases()
{
    m_FullTablesText[0] = '\0';
    bool readable = true;
    int32_t unreadable = CDataFileReader::GetUnreadableReads();
    const bool loaded = LoadNavDataBases(sharedRecord->control, m_Services.dataBases,
                                         [&](NavDataBase& base, const NavDataBaseStep& step, bool stepLoaded) {
                                             if (!stepLoaded) {
                                                 char reason[kTextSize];
                                                 SafeCopy(reason, base.GetErrorText(), sizeof(reason));
                                                 fprintf(stderr, "Plandor: the %s database from %s is not loaded: %s\n",
                                                         step.Name, step.Path, ReplaceChar(reason, '\n', ' '));
                                                 ShowMessageBox(base.GetErrorText(), step.Caption,
                                                                plat::MessageIcon::Warning);
                                                 return;
                                             }
                                             // A file that gave nothing usable is a database not loaded.
                                             if (CDataFileReader::GetUnreadableReads() != unreadable) {
                                                 unreadable = CDataFileReader::GetUnreadableReads();
                                                 readable = false;
                                                 ShowMessageBox(CDataFileReader::GetLastUnreadable(), step.Caption,
                                                                plat::MessageIcon::Warning);
                                             }
                                             ReportFullTable(base, step.Name, step.Caption);
                                         });
    // The files searched on request later are told now, once, not first when a page reads them.
    const bool searchable = CheckSearchedFiles(sharedRecord->control, [&](const NavDataBaseStep& step, FileCheck result,
                                                                    const char* reason) {
        if (result == FileCheck::NotOpened) {
            char text[kTextSize];
            SafeSprintf(text, sizeof(text), "the %s file %s cannot be read: %s", step.Name, step.Path, reason);
            ReplaceChar(text, '\n', ' ');
            fprintf(stderr, "Plandor: %s\n", text);
            ShowMessageBox(text, step.Caption, plat::MessageIcon::Warning);
        } else if (result == FileCheck::Unreadable) {
            ShowMessageBox(CDataFileReader::GetLastUnreadable(), step.Caption, plat::MessageIcon::Warning);
        }
    });
    return loaded && readable && searchable;
}

void CA330_OvhdDlg::ReportUnusableBitmapResources()
{
    int32_t count = 0;
    const BitmapResources::Entry* const entries = BitmapResources::Entries(count);
    for (int32_t i = 0; i < count; ++i) {
        const BitmapResources::Entry& entry = entries[i];
        char path[1024];
        char error[256] = "no file for this id";
        plat::Bitmap bitmap;
        const bool named = BitmapResources::GetPath(entry.id, path, sizeof(path));
        if (!named || !plat::LoadBitmapFile(path, bitmap, error, sizeof(error))) {
            fprintf(stderr, "Bitmap resource %d (%s) not loaded: %s\n", entry.id, named ? path : "?",
                    ReplaceChar(error, '\n', ' '));
        } else if (bitmap.Width() != entry.width || bitmap.Height() != entry.height) {
            fprintf(stderr, "Bitmap resource %d (%s) not usable: %d x %d instead of %d x %d\n", entry.id, path,
                    bitmap.Width(), bitmap.Height(), entry.width, entry.height);
        }
    }
}

void CA330_OvhdDlg::ReportFullTable(NavDataBase& base, const char* name, const char* step)
{
    const int32_t dropped = base.GetNumberDropped();
    if (dropped <= 0) {
        return;
    }
    char text[128];
    SafeSprintf(text, sizeof(text), "%s: %d kept, %d dropped: table full", name, base.GetNumberKept(), dropped);
    // The ini reader has let go of the start-up record by now: point the writer at it for this
    // message alone.
    ViewInitialise progress(&sharedRecord->startUp.StartUpRecord);
    progress.ShowProgress(step, text);
    ViewInitialise::SetRecord(nullptr);
    const size_t used = strnlen(m_FullTablesText, sizeof(m_FullTablesText));
    SafeSprintf(m_FullTablesText + used, static_cast<int32_t>(sizeof(m_FullTablesText) - used), "%s%s",
                used > 0 ? "\n" : "", text);
}

// ---------------------------------------------------------------------------------------------
// Frames

void CA330_OvhdDlg::StartRealTimeIfIdle()
{
    if (m_InitFailed != 1 && m_FrameCounter == 0 && m_LoopRunning == 0) {
        StartRealTime();
    }
}

void CA330_OvhdDlg::StartRealTime()
{
    if (m_pRealTimeLoop == nullptr) {
        ShowMessageBox("RT Loop Object is NULL", "CA330_OvhdDlg::StartRealTime", plat::MessageIcon::Stop);
        return;
    }
    m_pRealTimeLoop->Start();
    m_LoopRunning = 1;
    m_pRealTimeLoop->Run();
    m_LoopRunning = 0;
    DeleteRealTimeLoop();
}

void CA330_OvhdDlg::RealTimeFrame()
{
    if (m_Quit == 0) {
        FrameUpdate();
        if (DrawCockpit()) {
            InvalidateChanges();
        } else {
            // What the window shows may be older than the picture: the next drawn frame shows all.
            m_ShownValid = 0;
        }
    }
}

void CA330_OvhdDlg::FrameUpdate()
{
    if (m_Quit != 0) {
        return;
    }
    ++m_FrameCounter;
    sharedRecord->control.FrameCounter = m_FrameCounter;
    if (m_FirstFrame != 0) {
        m_FirstFrame = 0;
        TraceView();
        return;
    }
    if (m_FrameCounter < kFirstFullFrame) {
        return;
    }
    ReadScrollKeys();
    UpdateViewRectangle();
    m_RefreshWatch.SetState(sharedRecord->control.PanelRefreshRequest != 0);
    if (m_RefreshWatch.IsRisingEdge() && m_pCockpitManager != nullptr) {
        m_pCockpitManager->RefreshAllPanels();
    }
    ++m_CycleCounter;
    if (m_CycleCounter == kCycleClearPage) {
        ClearPageRequest();
    }
    if (m_CycleCounter == kCycleReadWindow) {
        m_WindowRect = m_Window.GetWindowRect();
    }
    if (m_CycleCounter > kCycleLength) {
        m_CycleCounter = 0;
    }
}

void CA330_OvhdDlg::ReadScrollKeys()
{
    if (m_Window.GetShowState() != plat::ShowState::Normal || !m_Window.HasKeyboardFocus()) {
        return;
    }
    using plat::Key;
    const int32_t direction =
        view_scroll::DirectionFromKeys(m_Window.IsKeyDown(Key::Up), m_Window.IsKeyDown(Key::Down),
                                       m_Window.IsKeyDown(Key::Left), m_Window.IsKeyDown(Key::Right));
    ScrollByKey(direction);
    const int32_t request = view_scroll::PageRequestFromKeys(
        m_Window.IsKeyDown(Key::PageDown), m_Window.IsKeyDown(Key::PageUp), m_Window.IsKeyDown(Key::Home));
    if (request >= 0) {
        m_MouseEvent.type = static_cast<uint32_t>(request);
    }
}

void CA330_OvhdDlg::ScrollByKey(int32_t direction)
{
    // While an arrow key scrolls, the glass displays are left out of the paint.
    m_SkipDisplayDraw = view_scroll::Step(direction, m_ScrollX, m_ScrollY) ? 1 : 0;
    ClampView();
    UpdateScreenPosition();
    TraceView();
}

void CA330_OvhdDlg::ScrollBy(int32_t dx, int32_t dy)
{
    m_ScrollX += dx;
    m_ScrollY += dy;
    ClampView();
    UpdateScreenPosition();
    TraceView();
}

void CA330_OvhdDlg::TraceView()
{
    if (m_FrameCounter > 0) {
        m_ViewTrace.Report(m_ScrollX, m_ScrollY);
    }
}

view_scroll::Geometry CA330_OvhdDlg::ViewGeometry() const
{
    return view_scroll::Geometry{m_WindowRect.right - m_WindowRect.left, m_WindowRect.bottom - m_WindowRect.top,
                                 m_OriginX, m_OriginY, m_FrameBorderWidth, m_PictureWidth, m_PictureHeight};
}

void CA330_OvhdDlg::ClampView() { view_scroll::Clamp(ViewGeometry(), m_ScrollX, m_ScrollY); }

void CA330_OvhdDlg::UpdateScreenPosition()
{
    CScreenPosition::SetViewOffset(m_ScrollX, m_ScrollY, m_MouseEvent.x, m_MouseEvent.y);
}

void CA330_OvhdDlg::UpdateViewRectangle()
{
    m_ViewWidth = m_WindowRect.right - m_WindowRect.left - m_OriginX;
    m_ViewHeight = m_WindowRect.bottom - m_WindowRect.top - m_OriginY;
    m_ViewRect = plat::Rect{Limit(0, m_ScrollX, kViewLimitX), Limit(0, m_ScrollY, kViewLimitY),
                            Limit(0, m_ScrollX + m_ViewWidth, kViewLimitX),
                            Limit(0, m_ScrollY + m_ViewHeight, kViewLimitY)};
    m_ScreenPosition.SetRectangle(m_ViewRect.left, m_ViewRect.top, m_ViewRect.right, m_ViewRect.bottom);
    if (m_pCockpitManager != nullptr) {
        m_pCockpitManager->Update(m_ViewRect.left, m_ViewRect.top, m_ViewRect.right, m_ViewRect.bottom,
                                  &m_MouseEvent);
    }
}

void CA330_OvhdDlg::ClearPageRequest()
{
    if (m_MouseEvent.type == kMouseWheelTowards || m_MouseEvent.type == kMouseWheelAway) {
        m_MouseEvent.type = kMouseReleased;
    }
}

void CA330_OvhdDlg::InvalidatePictureArea()
{
    if (m_Quit == 0) {
        m_Window.InvalidateRect(plat::Rect{m_OriginX, m_OriginY, m_WindowRect.right, m_WindowRect.bottom});
    }
}

// The window shows the picture as the last frame left it, except where this frame changed pixels in
// the view: only those tiles are copied again (the panels and displays draw every frame, mostly as
// they stood). A view that moved, a window measured anew or a frame after frames that drew nothing
// has the whole picture area copied.
void CA330_OvhdDlg::InvalidateChanges()
{
    const bool sameView = m_ShownValid != 0 && !m_ShownPicture.IsEmpty() && m_ShownScrollX == m_ScrollX &&
                          m_ShownScrollY == m_ScrollY && m_ShownWindowRect.right == m_WindowRect.right &&
                          m_ShownWindowRect.bottom == m_WindowRect.bottom;
    const plat::Rect view{m_ScrollX, m_ScrollY, m_ScrollX + m_WindowRect.right - m_OriginX,
                          m_ScrollY + m_WindowRect.bottom - m_OriginY};
    if (!sameView) {
        m_PictureChanges.Take();
        plat::ChangedArea::Copy(m_Picture, m_ShownPicture, view);
        InvalidatePictureArea();
        m_ShownValid = 1;
        m_ShownScrollX = m_ScrollX;
        m_ShownScrollY = m_ScrollY;
        m_ShownWindowRect = m_WindowRect;
        return;
    }
    m_PictureChanges.KeepDiffering(m_Picture, m_ShownPicture, view);
    for (const plat::Rect& box : m_PictureChanges.Take()) {
        const plat::Rect client{std::max(box.left - m_ScrollX + m_OriginX, m_OriginX),
                                std::max(box.top - m_ScrollY + m_OriginY, m_OriginY),
                                std::min(box.right - m_ScrollX + m_OriginX, m_WindowRect.right),
                                std::min(box.bottom - m_ScrollY + m_OriginY, m_WindowRect.bottom)};
        if (client.left < client.right && client.top < client.bottom) {
            m_Window.InvalidateRect(client);
        }
    }
}

void CA330_OvhdDlg::ResetView()
{
    m_ScrollX = 800;
    m_ScrollY = 4000;
    m_ViewWidth = 1196;
    m_ViewHeight = 945;
    InvalidatePictureArea();
}

// ---------------------------------------------------------------------------------------------
// Mouse

void CA330_OvhdDlg::SetPosition(plat::Point point)
{
    m_MouseEvent.x = point.x - m_OriginX;
    m_MouseEvent.y = point.y - m_OriginY;
}

void CA330_OvhdDlg::RouteMouseEvent(plat::Point point)
{
    SetPosition(point);
    // After shutdown or a failed start-up no panel may see the mouse: the record may be gone.
    if (m_Quit != 0 || m_InitFailed != 0 || m_pCockpitManager == nullptr) {
        return;
    }
    // The controls take the pointer from the shared screen position: it must be this message's
    // point, not where the pointer stood at the last frame, or a click that follows a move within
    // a frame is judged at the old place and lost.
    UpdateScreenPosition();
    CockpitMouseEvent picturePoint{m_MouseEvent.type, m_ScrollX + m_MouseEvent.x, m_ScrollY + m_MouseEvent.y};
    m_pCockpitManager->OnMouseEvent(picturePoint);
}

void CA330_OvhdDlg::OnLeftButtonDown(plat::Point point)
{
    m_MouseEvent.type = kMouseLeftDown;
    RouteMouseEvent(point);
    StartRealTimeIfIdle();
}

void CA330_OvhdDlg::OnLeftButtonUp(plat::Point point)
{
    m_MouseEvent.type = kMouseReleased;
    RouteMouseEvent(point);
}

// The window reports the second press of two quick clicks as a double click, in place of the
// press: it goes to the panels like a press, with its own type, so that the stabiliser scale can
// act on it and every other control takes it as the press it is.
void CA330_OvhdDlg::OnLeftButtonDoubleClick(plat::Point point)
{
    m_MouseEvent.type = kMouseDoubleClick;
    RouteMouseEvent(point);
}

void CA330_OvhdDlg::OnRightButtonDown(plat::Point point)
{
    m_MouseEvent.type = kMouseRightDown;
    RouteMouseEvent(point);
}

void CA330_OvhdDlg::OnRightButtonUp(plat::Point point)
{
    m_MouseEvent.type = kMouseReleased;
    RouteMouseEvent(point);
}

void CA330_OvhdDlg::OnRightButtonDoubleClick(plat::Point) {}

void CA330_OvhdDlg::OnMouseWheel(int32_t delta, plat::Point)
{
    m_MouseEvent.type = delta >= 0 ? kMouseWheelAway : kMouseWheelTowards;
}

void CA330_OvhdDlg::OnMouseMove(plat::Point point)
{
    // A pending page or wheel request keeps its record until it is cleared.
    if (m_MouseEvent.type == kMouseWheelTowards || m_MouseEvent.type == kMouseWheelAway) {
        return;
    }
    SetPosition(point);
    if (m_MouseEvent.type == kMouseLeftDown) {
        if (view_scroll::DragLeavesArea(m_MouseEvent.x, m_MouseEvent.y)) {
            m_MouseEvent.type = kMouseReleased;
        }
        // The picture follows the pointer, also on the move that ends the drag.
        ScrollBy(m_LastMouseX - point.x, m_LastMouseY - point.y);
    } else {
        m_MouseEvent.type = kMouseReleased;
    }
    m_LastMouseX = point.x;
    m_LastMouseY = point.y;
    RouteMouseEvent(point);
}

// ---------------------------------------------------------------------------------------------
// Paint

void CA330_OvhdDlg::OnPaint(plat::WindowPainter& painter)
{
    // A minimised window shows the window manager's icon; a failed start-up the plain background.
    if (m_Window.GetShowState() != plat::ShowState::Minimised && m_InitFailed == 0) {
        PaintCockpit(painter);
    }
}

void CA330_OvhdDlg::PaintCockpit(plat::WindowPainter& painter)
{
    if (sharedRecord == nullptr || sharedRecord->control.PaintInhibit != 0) {
        return;
    }
    // Once the frames run, each frame has drawn the cockpit; before, every paint draws it.
    if (m_FrameCounter == 0) {
        DrawCockpit();
    }
    BlitPicture(painter, 1.0, 1.0);
}

bool CA330_OvhdDlg::DrawCockpit()
{
    // A minimised window shows nothing of the picture, a failed start-up the plain background.
    if (sharedRecord == nullptr || sharedRecord->control.PaintInhibit != 0 || m_InitFailed != 0 ||
        m_Window.GetShowState() == plat::ShowState::Minimised) {
        return false;
    }
    m_BaseDisplay.SetDC(m_MemDC.get());
    DrawPanels();
    plat::Rect view;
    m_ScreenPosition.GetRectangle(view);
    if (m_SkipDisplayDraw == 0) {
        m_DisplayManager.Draw(view, m_MemDC.get());
    }
    m_BaseDisplay.EndDraw();
    return true;
}

void CA330_OvhdDlg::DrawPanels()
{
    if (m_pCockpitManager != nullptr) {
        m_pCockpitManager->Draw(m_MemDC.get());
    }
}

bool CA330_OvhdDlg::BlitPicture(plat::WindowPainter& painter, double scaleX, double scaleY)
{
    const plat::Rect destination{m_OriginX, m_OriginY,
                                 m_OriginX + plat::SaturateToInt<int32_t>(m_PictureWidth * scaleX),
                                 m_OriginY + plat::SaturateToInt<int32_t>(m_PictureHeight * scaleY)};
    const plat::Rect source{m_ScrollX, m_ScrollY, m_ScrollX + m_PictureWidth, m_ScrollY + m_PictureHeight};
    return painter.StretchBlt(destination, m_Picture, source);
}

// ---------------------------------------------------------------------------------------------
// Shutdown

void CA330_OvhdDlg::OnClose()
{
    Shutdown();
    m_Window.EndDialog(0);
    m_Closed = 1;
}

void CA330_OvhdDlg::Shutdown()
{
    m_Quit = 1;
    if (m_pRealTimeLoop != nullptr) {
        m_pRealTimeLoop->Stop();
    }
    ReleaseResources();
}

bool CA330_OvhdDlg::ReleaseResources()
{
    if (m_Closed != 0) {
        return false;
    }
    // A running loop is deleted by StartRealTime when its Run returns.
    if (m_LoopRunning == 0) {
        DeleteRealTimeLoop();
    }
    DeleteSharedMemory();
    m_BaseDisplay.SetDC(nullptr);
    m_MemDC.reset();
    m_Picture.Release();
    m_ShownPicture.Release();
    return true;
}

void CA330_OvhdDlg::DeleteRealTimeLoop() { m_pRealTimeLoop.reset(); }

void CA330_OvhdDlg::DeleteSharedMemory()
{
    // Nothing may keep reading the records once they are detached.
    CBasePanel::SetSharedRecord(nullptr);
    BaseDisplayHead::ResetSharedRecord();
    m_pSharedMemory.reset();
    m_FrontEndLock.Release();
    sharedRecord = nullptr;
    m_pTrnShm.reset();
    m_pTrn = nullptr;
}
