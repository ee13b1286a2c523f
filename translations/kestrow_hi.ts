<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN" sourcelanguage="en">
<context>
    <name>AddMoney</name>
    <message>
        <source>Add Money</source>
        <translation>पैसे जोड़ें</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>राशि चुनें</translation>
    </message>
    <message>
        <source>or type the amount in rupees</source>
        <translation>या रुपये में राशि लिखें</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>आगे बढ़ें</translation>
    </message>
    <message>
        <source>Please Add Valid Amount</source>
        <translation>कृपया सही राशि डालें</translation>
    </message>
    <message>
        <source>UPI payment apps are on your phone. Here you can pay by manual UPI transfer: send the amount, then enter the UTR number.</source>
        <translation>UPI पेमेंट ऐप आपके फ़ोन में हैं। यहाँ आप मैन्युअल UPI ट्रांसफ़र से भुगतान कर सकते हैं: राशि भेजें, फिर UTR नंबर डालें।</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>UPI payment apps are on your phone. Please add money from the phone app, or by manual UPI transfer when it is offered.</source>
        <translation>UPI पेमेंट ऐप आपके फ़ोन में हैं। कृपया फ़ोन ऐप से पैसे जोड़ें, या जहाँ मिले वहाँ मैन्युअल UPI ट्रांसफ़र से।</translation>
    </message>
    <message>
        <source>Internal Error, Please Try After Some Time!</source>
        <translation>अंदरूनी गड़बड़ी, कृपया कुछ देर बाद कोशिश करें!</translation>
    </message>
</context>
<context>
    <name>AlertUI</name>
    <message>
        <source>Leave Table</source>
        <translation>टेबल छोड़ें</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>STAY</source>
        <translation>रुकें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Free Chips</source>
        <translation>मुफ़्त चिप्स</translation>
    </message>
    <message>
        <source>WATCH</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>अनुमतियाँ</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>अनुमति दें</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>मना करें</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Are you sure 
 want to logout?</source>
        <translation>क्या आप सच में 
 लॉग आउट करना चाहते हैं?</translation>
    </message>
    <message>
        <source>Do You Want To Leave This Room?</source>
        <translation>क्या आप यह रूम छोड़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>Your Opponent Will Win If You Quit!</source>
        <translation>आप छोड़ेंगे तो आपका विरोधी जीत जाएगा!</translation>
    </message>
    <message>
        <source>Get upto 5000 coins by watching reward video ads!</source>
        <translation>इनाम वाले वीडियो देखकर 5000 तक कॉइन पाएँ!</translation>
    </message>
    <message>
        <source>Leave this game? Its moves will be lost.</source>
        <translation>यह खेल छोड़ें? इसकी सारी चालें मिट जाएँगी।</translation>
    </message>
</context>
<context>
    <name>BankDetailsScreen</name>
    <message>
        <source>Bank Account</source>
        <translation>बैंक खाता</translation>
    </message>
    <message>
        <source>Account holder&apos;s name</source>
        <translation>खाताधारक का नाम</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>बैंक का नाम</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>खाता नंबर</translation>
    </message>
    <message>
        <source>Account number again</source>
        <translation>खाता नंबर दोबारा</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC कोड</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>सेव करें</translation>
    </message>
    <message>
        <source>Please fill all the fileds</source>
        <translation>कृपया सभी जानकारी भरें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Account number not matched</source>
        <translation>खाता नंबर मेल नहीं खाता</translation>
    </message>
</context>
<context>
    <name>BlockUserAlert</name>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
</context>
<context>
    <name>BuddiesUI</name>
    <message>
        <source>Buddies</source>
        <translation>दोस्त</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ऑनलाइन</translation>
    </message>
    <message>
        <source>All Friends</source>
        <translation>सभी दोस्त</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>अनुरोध</translation>
    </message>
    <message>
        <source>No Friends</source>
        <translation>कोई दोस्त नहीं</translation>
    </message>
    <message>
        <source>No Requests</source>
        <translation>कोई अनुरोध नहीं</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
</context>
<context>
    <name>BuddyReqCell</name>
    <message>
        <source>PRIVATE</source>
        <translation>प्राइवेट</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>मना करें</translation>
    </message>
    <message>
        <source>Game type: </source>
        <translation>गेम का प्रकार: </translation>
    </message>
    <message>
        <source>Bet Amount:</source>
        <translation>दाँव की राशि:</translation>
    </message>
    <message>
        <source>send you buddy request!</source>
        <translation>ने आपको दोस्त बनने का अनुरोध भेजा!</translation>
    </message>
</context>
<context>
    <name>CashFeeCallback</name>
    <message>
        <source>Payment Processing...</source>
        <translation>भुगतान हो रहा है...</translation>
    </message>
    <message>
        <source>Payment Failed.</source>
        <translation>भुगतान नहीं हो पाया।</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
</context>
<context>
    <name>ChangePasswordUI</name>
    <message>
        <source>Password changed</source>
        <translation>पासवर्ड बदल गया</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>पासवर्ड बदलें</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>मौजूदा पासवर्ड</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Please Fill All Fields</source>
        <translation>कृपया सभी जानकारी भरें</translation>
    </message>
    <message>
        <source>Password Doesn&apos;t Matched</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
</context>
<context>
    <name>ChatUI</name>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>Chat Messages</source>
        <translation>चैट संदेश</translation>
    </message>
    <message>
        <source>Enter text...</source>
        <translation>संदेश लिखें...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Ludo and Snake &amp; Ladder, online.</source>
        <translation>Ludo और साँप-सीढ़ी, ऑनलाइन।</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>यह सहायता दिखाएँ।</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>संस्करण दिखाएँ।</translation>
    </message>
    <message>
        <source>Read the client&apos;s settings from FILE.</source>
        <translation>क्लाइंट की सेटिंग्स FILE से पढ़ें।</translation>
    </message>
    <message>
        <source>Deliver TEXT as an SMS when a code is asked for.</source>
        <translation>कोड माँगे जाने पर TEXT को SMS की तरह भेजें।</translation>
    </message>
    <message>
        <source>Seconds before that SMS arrives (default 3).</source>
        <translation>उस SMS के आने से पहले के सेकंड (डिफ़ॉल्ट 3)।</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>अनपेक्षित आर्ग्युमेंट: %1</translation>
    </message>
    <message>
        <source>--sms-delay needs a number of seconds from 0 to 3600.</source>
        <translation>--sms-delay को 0 से 3600 तक सेकंड की संख्या चाहिए।</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>Contact Us</source>
        <translation>संपर्क करें</translation>
    </message>
    <message>
        <source>We usually answer within a day.</source>
        <translation>हम आम तौर पर एक दिन में जवाब देते हैं।</translation>
    </message>
    <message>
        <source>Game issue (chat)</source>
        <translation>गेम की समस्या (चैट)</translation>
    </message>
    <message>
        <source>Deposit issue (chat)</source>
        <translation>जमा की समस्या (चैट)</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>मैसेंजर</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>ई-मेल</translation>
    </message>
</context>
<context>
    <name>DailyBonusUI</name>
    <message>
        <source>Daily Bonus</source>
        <translation>रोज़ का बोनस</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>घुमाएँ</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>आप जीते</translation>
    </message>
    <message>
        <source>Day bonus</source>
        <translation>दिन का बोनस</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>कुल</translation>
    </message>
    <message>
        <source>COLLECT</source>
        <translation>लें</translation>
    </message>
    <message>
        <source>Your Daily Spin Ready. Please Tap On Spin And Collect Bonus</source>
        <translation>आपका रोज़ का स्पिन तैयार है। स्पिन पर टैप करें और बोनस लें</translation>
    </message>
    <message>
        <source>Collecting your bonus...</source>
        <translation>आपका बोनस लिया जा रहा है...</translation>
    </message>
    <message>
        <source>The bonus was not collected.</source>
        <translation>बोनस जमा नहीं हुआ।</translation>
    </message>
    <message>
        <source>No answer from the server yet.</source>
        <translation>सर्वर से अभी तक कोई जवाब नहीं आया।</translation>
    </message>
    <message>
        <source>Please tap COLLECT again.</source>
        <translation>कृपया “लें” फिर से दबाएँ।</translation>
    </message>
</context>
<context>
    <name>DashboardUI</name>
    <message>
        <source>Player</source>
        <translation>खिलाड़ी</translation>
    </message>
    <message>
        <source>ID : </source>
        <translation>ID : </translation>
    </message>
    <message>
        <source>LUDO</source>
        <translation>LUDO</translation>
    </message>
    <message>
        <source>Play Online</source>
        <translation>ऑनलाइन खेलें</translation>
    </message>
    <message>
        <source>QUICK MATCH</source>
        <translation>तुरंत मैच</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>समय वाला</translation>
    </message>
    <message>
        <source>Score Based</source>
        <translation>स्कोर वाला</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>मुफ़्त</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>बोनस</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>रैंक</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>रेफ़र</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>वॉलेट</translation>
    </message>
    <message>
        <source>More</source>
        <translation>और</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>निकलें</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation>दोस्त</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>स्टोर</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>इंटरनेट कनेक्शन नहीं है</translation>
    </message>
    <message>
        <source>ID : %1</source>
        <translation>ID : %1</translation>
    </message>
    <message>
        <source>Coming Soon</source>
        <translation>जल्द आ रहा है</translation>
    </message>
    <message>
        <source>Reward ad have not loaded</source>
        <translation>इनाम वाला विज्ञापन अभी लोड नहीं हुआ</translation>
    </message>
    <message>
        <source>1 Pawn</source>
        <translation>1 गोटी</translation>
    </message>
    <message>
        <source>%1 Pawns</source>
        <translation>%1 गोटियाँ</translation>
    </message>
    <message>
        <source>Play With Friends</source>
        <translation>दोस्तों के साथ खेलें</translation>
    </message>
    <message>
        <source>Snake &amp; Ladder</source>
        <translation>सांप-सीढ़ी</translation>
    </message>
    <message>
        <source>Pass N Play</source>
        <translation>बारी-बारी खेलें</translation>
    </message>
    <message>
        <source>Play Ground</source>
        <translation>प्ले ग्राउंड</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>खिलाड़ी: %1</translation>
    </message>
</context>
<context>
    <name>Dispatcher</name>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Request placed successfully</source>
        <translation>अनुरोध भेज दिया गया</translation>
    </message>
    <message>
        <source>Internal Error, Please Try After Some Time!</source>
        <translation>अंदरूनी गड़बड़ी, कृपया कुछ देर बाद कोशिश करें!</translation>
    </message>
    <message>
        <source>Profile picture changed</source>
        <translation>प्रोफ़ाइल फ़ोटो बदल गई</translation>
    </message>
</context>
<context>
    <name>DownloadPopup</name>
    <message>
        <source>Update</source>
        <translation>अपडेट</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>अभी अपडेट करें</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>अभी नहीं</translation>
    </message>
    <message>
        <source>We suggest you to upgrade the new version for improved gameplay and crash-free experiences.</source>
        <translation>बेहतर गेमप्ले और बिना रुकावट के खेल के लिए नया वर्ज़न डाउनलोड करें।</translation>
    </message>
</context>
<context>
    <name>ForgotPassword</name>
    <message>
        <source>Reset Password</source>
        <translation>पासवर्ड रीसेट करें</translation>
    </message>
    <message>
        <source>Get OTP</source>
        <translation>OTP पाएँ</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6 अंकों का कोड</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>नए पासवर्ड की पुष्टि करें</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
    <message>
        <source>Please Enter Mobile Number</source>
        <translation>कृपया मोबाइल नंबर डालें</translation>
    </message>
    <message>
        <source>Please Fill All Fields</source>
        <translation>कृपया सभी जानकारी भरें</translation>
    </message>
    <message>
        <source>Password Doesn&apos;t Matched</source>
        <translation>पासवर्ड मेल नहीं खाते</translation>
    </message>
</context>
<context>
    <name>FreeChips</name>
    <message>
        <source>Free Chips</source>
        <translation>मुफ़्त चिप्स</translation>
    </message>
    <message>
        <source>You do not have enough chips for this table.</source>
        <translation>इस टेबल के लिए आपके पास काफ़ी चिप्स नहीं हैं।</translation>
    </message>
    <message>
        <source>Your chips</source>
        <translation>आपके चिप्स</translation>
    </message>
    <message>
        <source>Get Free Chips</source>
        <translation>मुफ़्त चिप्स पाएँ</translation>
    </message>
</context>
<context>
    <name>FriendsTablePopup</name>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
    <message>
        <source>Entry Fee</source>
        <translation>एंट्री फ़ीस</translation>
    </message>
    <message>
        <source>CREATE</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Enter the room code your friend shared</source>
        <translation>दोस्त का भेजा रूम कोड डालें</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>रूम कोड</translation>
    </message>
    <message>
        <source>JOIN</source>
        <translation>जुड़ें</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>बुलाएँ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message>
        <source>Comming Soon</source>
        <translation>जल्द आ रहा है</translation>
    </message>
    <message>
        <source>Not enough chips for a higher entry fee</source>
        <translation>ऊँची एंट्री फ़ीस के लिए काफ़ी चिप्स नहीं हैं</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>खोजें</translation>
    </message>
</context>
<context>
    <name>GS</name>
    <message>
        <source>Not enough chips for this table</source>
        <translation>इस टेबल के लिए काफ़ी चिप्स नहीं हैं</translation>
    </message>
    <message>
        <source>Notice!</source>
        <translation>सूचना!</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>You have successfully added %1 to your wallet</source>
        <translation>आपके वॉलेट में %1 जुड़ गए</translation>
    </message>
    <message>
        <source>Copied Success</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message>
        <source>Your Daily Spin Ready. Please Tap On Spin And Collect Bonus</source>
        <translation>आपका रोज़ का स्पिन तैयार है। स्पिन पर टैप करें और बोनस लें</translation>
    </message>
    <message>
        <source>Back Button action cannot be performed here</source>
        <translation>यहाँ पीछे जाने का बटन काम नहीं करता</translation>
    </message>
    <message>
        <source>The table ended while you were away</source>
        <translation>आपके जाने के बाद यह टेबल खत्म हो गई</translation>
    </message>
    <message>
        <source>Your Bonus Will Available After
%1</source>
        <translation>आपका बोनस इतने समय बाद मिलेगा
%1</translation>
    </message>
</context>
<context>
    <name>GameUI</name>
    <message>
        <source>Game</source>
        <translation>गेम</translation>
    </message>
    <message>
        <source>Pass and play</source>
        <translation>बारी-बारी खेलें</translation>
    </message>
    <message>
        <source>Against computer</source>
        <translation>कंप्यूटर के साथ</translation>
    </message>
    <message>
        <source>Your colour</source>
        <translation>आपका रंग</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>खिलाड़ी</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>खेलें</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>यह गेम छोड़ें?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Chips: %1</source>
        <translation>चिप्स: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>गेम खत्म</translation>
    </message>
</context>
<context>
    <name>InviteUI</name>
    <message>
        <source>Invite Friends</source>
        <translation>दोस्तों को बुलाएँ</translation>
    </message>
    <message>
        <source>No Friends</source>
        <translation>कोई दोस्त नहीं</translation>
    </message>
    <message>
        <source>Search user name</source>
        <translation>यूज़र नाम खोजें</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>खोजें</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>चुनें</translation>
    </message>
</context>
<context>
    <name>KYCUI</name>
    <message>
        <source>Verify Identity</source>
        <translation>पहचान की पुष्टि</translation>
    </message>
    <message>
        <source>Aadhaar number</source>
        <translation>आधार नंबर</translation>
    </message>
    <message>
        <source>12-digit number</source>
        <translation>12 अंकों का नंबर</translation>
    </message>
    <message>
        <source>Get OTP</source>
        <translation>OTP पाएँ</translation>
    </message>
    <message>
        <source>Ask for the OTP first; it comes to the mobile number on your Aadhaar.</source>
        <translation>पहले OTP माँगें; यह आधार वाले मोबाइल पर आएगा।</translation>
    </message>
    <message>
        <source>OTP</source>
        <translation>OTP</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6 अंकों का कोड</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
    <message>
        <source>Document upload is not offered here yet.</source>
        <translation>यहाँ अभी दस्तावेज़ अपलोड नहीं हो सकते।</translation>
    </message>
    <message>
        <source>Upload a document instead</source>
        <translation>इसकी जगह दस्तावेज़ अपलोड करें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Please enter valid Adhaar number</source>
        <translation>कृपया सही आधार नंबर डालें</translation>
    </message>
    <message>
        <source>Please ask for the OTP first</source>
        <translation>कृपया पहले OTP माँगें</translation>
    </message>
    <message>
        <source>Please enter valid OTP</source>
        <translation>कृपया सही OTP डालें</translation>
    </message>
</context>
<context>
    <name>LPlayUI</name>
    <message>
        <source>New game starts shortly</source>
        <translation>नया गेम जल्द शुरू होगा</translation>
    </message>
    <message>
        <source>Winner gets</source>
        <translation>जीतने वाले को</translation>
    </message>
    <message>
        <source>version: %1</source>
        <translation>वर्ज़न: %1</translation>
    </message>
    <message>
        <source>Time Out! You lost a life</source>
        <translation>समय खत्म! आपकी एक जान गई</translation>
    </message>
    <message>
        <source>Time Up!</source>
        <translation>समय खत्म!</translation>
    </message>
    <message>
        <source>WATCHING</source>
        <translation>देख रहे हैं</translation>
    </message>
    <message>
        <source>Not happy? Roll again with diamonds</source>
        <translation>पसंद नहीं आया? डायमंड से फिर से पासा फेंकें</translation>
    </message>
    <message>
        <source>Game Id : %1</source>
        <translation>गेम ID : %1</translation>
    </message>
    <message>
        <source>Code - %1</source>
        <translation>कोड - %1</translation>
    </message>
    <message>
        <source>Please Waiting For Other Players</source>
        <translation>कृपया दूसरे खिलाड़ियों का इंतज़ार करें</translation>
    </message>
    <message>
        <source>Game Starting In %1 Seconds</source>
        <translation>गेम %1 सेकंड में शुरू होगा</translation>
    </message>
    <message>
        <source>Private code coppied</source>
        <translation>प्राइवेट कोड कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>LSubPlayer</name>
    <message>
        <source>AUTO</source>
        <translation>ऑटो</translation>
    </message>
</context>
<context>
    <name>LeaderboardUI</name>
    <message>
        <source>Leaderboard</source>
        <translation>लीडरबोर्ड</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>कोई रिकॉर्ड नहीं</translation>
    </message>
    <message>
        <source>Top Earners</source>
        <translation>सबसे ज़्यादा कमाने वाले</translation>
    </message>
    <message>
        <source>Win To Loss Ratio</source>
        <translation>जीत-हार अनुपात</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>रोज़ाना</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>साप्ताहिक</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>मासिक</translation>
    </message>
</context>
<context>
    <name>ListPopup</name>
    <message>
        <source>Nothing here yet</source>
        <translation>यहाँ अभी कुछ नहीं है</translation>
    </message>
</context>
<context>
    <name>LiveRoomUI</name>
    <message>
        <source>Live Rooms</source>
        <translation>लाइव रूम</translation>
    </message>
    <message>
        <source>No rooms are running</source>
        <translation>अभी कोई रूम नहीं चल रहा</translation>
    </message>
    <message>
        <source>Chips: %1</source>
        <translation>चिप्स: %1</translation>
    </message>
    <message>
        <source>Score Based</source>
        <translation>स्कोर वाला</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>समय वाला</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
    <message>
        <source>Runnig</source>
        <translation>चल रहा है</translation>
    </message>
    <message>
        <source>Winning %1</source>
        <translation>जीतने पर %1</translation>
    </message>
</context>
<context>
    <name>LobbyMenu</name>
    <message>
        <source>Menu</source>
        <translation>मेन्यू</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Buddy Requests</source>
        <translation>दोस्ती के अनुरोध</translation>
    </message>
    <message>
        <source>Play Ground</source>
        <translation>प्ले ग्राउंड</translation>
    </message>
    <message>
        <source>Table Requests</source>
        <translation>टेबल अनुरोध</translation>
    </message>
    <message>
        <source>Live Rooms</source>
        <translation>लाइव रूम</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>लीडरबोर्ड</translation>
    </message>
    <message>
        <source>Tutorial Videos</source>
        <translation>सीखने वाले वीडियो</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>कैसे खेलें</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>संपर्क करें</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
</context>
<context>
    <name>LocalizationData</name>
    <message>
        <source>Are you sure?</source>
        <comment>Alert.Areyousure</comment>
        <translation>क्या आप निश्चित हैं?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave?</source>
        <comment>Alert.AreyousureLeave</comment>
        <translation>क्या आप सच में छोड़ना चाहते हैं?</translation>
    </message>
    <message>
        <source>You want to quit the game?</source>
        <comment>Alert.Youwanttoquitthegame</comment>
        <translation>आप खेल से बाहर निकलना चाहते हैं?</translation>
    </message>
    <message>
        <source>Please check your internet connection.</source>
        <comment>Alert.Pleasecheckyour</comment>
        <translation>कृपया अपना इंटरनेट कनेक्शन जाँचें।</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Alert.OK</comment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>NO</source>
        <comment>Alert.NO</comment>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>YES</source>
        <comment>Alert.YES</comment>
        <translation>हाँ</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <comment>Alert.WatchVideo</comment>
        <translation>वीडियो देखें</translation>
    </message>
    <message>
        <source>Watch a video and get free chips!</source>
        <comment>Alert.Watchvideoandgetfreechips</comment>
        <translation>वीडियो देखें और मुफ़्त चिप्स पाएँ!</translation>
    </message>
    <message>
        <source>WATCH</source>
        <comment>Alert.Watch</comment>
        <translation>देखें</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <comment>Alert.Cancel</comment>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Alert</source>
        <comment>Alert.alert</comment>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Your remove-ads purchase was restored successfully.</source>
        <comment>Alert.Yourremoveadspurchasesubscriptionrestoresuccessfully</comment>
        <translation>विज्ञापन हटाने की आपकी ख़रीद सफलतापूर्वक बहाल हो गई।</translation>
    </message>
    <message>
        <source>You have already subscribed to remove ads.</source>
        <comment>Alert.Youhavealreadysubscriberemoveads</comment>
        <translation>आप पहले से ही विज्ञापन हटाने की सदस्यता ले चुके हैं।</translation>
    </message>
    <message>
        <source>Oops! You have not purchased any pack.</source>
        <comment>Alert.OoppsYouhavenotpurchaseanypack</comment>
        <translation>ओह! आपने अभी तक कोई पैक नहीं ख़रीदा है।</translation>
    </message>
    <message>
        <source>You have already subscribed to remove ads. Please restore it.</source>
        <comment>Alert.YouhavealreadysubscriberemoveadsPleaserestoreit</comment>
        <translation>आप पहले से ही विज्ञापन हटाने की सदस्यता ले चुके हैं। कृपया इसे बहाल करें।</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <comment>Alert.Continue</comment>
        <translation>जारी रखें</translation>
    </message>
    <message>
        <source>Microphone and camera permissions are needed for the best experience.</source>
        <comment>Alert.MicrophoneCamerapermissionsaremandatoryforbetteruserexperiences</comment>
        <translation>बेहतर अनुभव के लिए माइक्रोफ़ोन और कैमरा की अनुमति आवश्यक है।</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>Alert.Permissions</comment>
        <translation>अनुमतियाँ</translation>
    </message>
    <message>
        <source>Allow access to continue.</source>
        <comment>Alert.msg1</comment>
        <translation>जारी रखने के लिए अनुमति दें।</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <comment>Alert.msg2</comment>
        <translation>आप इसे बाद में सेटिंग्स में बदल सकते हैं।</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <comment>Alert.msg3</comment>
        <translation>अनुमति नहीं दी गई।</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <comment>Alert.Allow</comment>
        <translation>अनुमति दें</translation>
    </message>
    <message>
        <source>DENY</source>
        <comment>Alert.Deny</comment>
        <translation>मना करें</translation>
    </message>
    <message>
        <source>BUDDIES</source>
        <comment>dashboard.BUDDIES</comment>
        <translation>दोस्त</translation>
    </message>
    <message>
        <source>LEADERBOARD</source>
        <comment>dashboard.LEADERBOARD</comment>
        <translation>लीडरबोर्ड</translation>
    </message>
    <message>
        <source>RATE</source>
        <comment>dashboard.RATE</comment>
        <translation>रेटिंग दें</translation>
    </message>
    <message>
        <source>SHARE</source>
        <comment>dashboard.SHARE</comment>
        <translation>शेयर करें</translation>
    </message>
    <message>
        <source>FREE SPIN</source>
        <comment>dashboard.FREESPIN</comment>
        <translation>मुफ़्त स्पिन</translation>
    </message>
    <message>
        <source>READY IN</source>
        <comment>dashboard.READYIN</comment>
        <translation>तैयार होगा</translation>
    </message>
    <message>
        <source>GET CHIPS</source>
        <comment>dashboard.GETCHIPS</comment>
        <translation>चिप्स पाएँ</translation>
    </message>
    <message>
        <source>Searching for a player…</source>
        <comment>playing.Searchingforaplayer</comment>
        <translation>खिलाड़ी की खोज हो रही है…</translation>
    </message>
    <message>
        <source>Game starting in {0} seconds</source>
        <comment>playing.GamestartinginXseconD</comment>
        <translation>खेल {0} सेकंड में शुरू होगा</translation>
    </message>
    <message>
        <source>Wait for the next round</source>
        <comment>playing.Waitforthenextround</comment>
        <translation>अगले दौर की प्रतीक्षा करें</translation>
    </message>
    <message>
        <source>Collecting boot amount</source>
        <comment>playing.Collectingbootamount</comment>
        <translation>बूट राशि ली जा रही है</translation>
    </message>
    <message>
        <source>Dealing the cards</source>
        <comment>playing.Dealingthecards</comment>
        <translation>पत्ते बाँटे जा रहे हैं</translation>
    </message>
    <message>
        <source>Bet</source>
        <comment>playing.Bet</comment>
        <translation>दाँव</translation>
    </message>
    <message>
        <source>Tokens</source>
        <comment>playing.Tokens</comment>
        <translation>टोकन</translation>
    </message>
    <message>
        <source>WAITING</source>
        <comment>playing.WAITING</comment>
        <translation>प्रतीक्षा</translation>
    </message>
    <message>
        <source>SHOP</source>
        <comment>store.SHOP</comment>
        <translation>दुकान</translation>
    </message>
    <message>
        <source>No list available</source>
        <comment>store.Nolistavailable</comment>
        <translation>कोई सूची उपलब्ध नहीं</translation>
    </message>
    <message>
        <source>GET FREE CHIPS</source>
        <comment>store.GETFREECHIPS</comment>
        <translation>मुफ़्त चिप्स पाएँ</translation>
    </message>
    <message>
        <source>BUDDIES</source>
        <comment>buddies.BUDDIES</comment>
        <translation>दोस्त</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <comment>buddies.ONLINE</comment>
        <translation>ऑनलाइन</translation>
    </message>
    <message>
        <source>ALL FRIENDS</source>
        <comment>buddies.ALLFRIENDS</comment>
        <translation>सभी दोस्त</translation>
    </message>
    <message>
        <source>REQUESTS</source>
        <comment>buddies.REQUESTS</comment>
        <translation>अनुरोध</translation>
    </message>
    <message>
        <source>BLOCK</source>
        <comment>buddies.BLOCK</comment>
        <translation>ब्लॉक करें</translation>
    </message>
    <message>
        <source>UNBLOCK</source>
        <comment>buddies.UNBLOCK</comment>
        <translation>अनब्लॉक करें</translation>
    </message>
    <message>
        <source>No buddies yet</source>
        <comment>buddies.NoBuddies</comment>
        <translation>अभी कोई दोस्त नहीं</translation>
    </message>
    <message>
        <source>No buddies online</source>
        <comment>buddies.NoOnlineBuddies</comment>
        <translation>कोई दोस्त ऑनलाइन नहीं</translation>
    </message>
    <message>
        <source>No requests</source>
        <comment>buddies.NoRequests</comment>
        <translation>कोई अनुरोध नहीं</translation>
    </message>
    <message>
        <source>ACCEPT</source>
        <comment>buddies.ACCEPT</comment>
        <translation>स्वीकार करें</translation>
    </message>
    <message>
        <source>DECLINE</source>
        <comment>buddies.DECLINE</comment>
        <translation>अस्वीकार करें</translation>
    </message>
    <message>
        <source>TOP EARNERS</source>
        <comment>leaderboard.TOPEARNERS</comment>
        <translation>सबसे ज़्यादा कमाने वाले</translation>
    </message>
    <message>
        <source>WIN/LOSS RATIO</source>
        <comment>leaderboard.WINTOLOSSRATIO</comment>
        <translation>जीत/हार अनुपात</translation>
    </message>
    <message>
        <source>No records</source>
        <comment>leaderboard.NoRecords</comment>
        <translation>कोई रिकॉर्ड नहीं</translation>
    </message>
    <message>
        <source>CHAT MESSAGES</source>
        <comment>chat.CHATMESSAGES</comment>
        <translation>चैट संदेश</translation>
    </message>
    <message>
        <source>Enter text…</source>
        <comment>chat.Entertext</comment>
        <translation>संदेश लिखें…</translation>
    </message>
    <message>
        <source>SEND</source>
        <comment>chat.SEND</comment>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>INVITE FRIENDS</source>
        <comment>chat.INVITEFRIENDS</comment>
        <translation>दोस्तों को बुलाएँ</translation>
    </message>
    <message>
        <source>No friends to invite</source>
        <comment>chat.NoFriends</comment>
        <translation>बुलाने के लिए कोई दोस्त नहीं</translation>
    </message>
    <message>
        <source>Search username</source>
        <comment>chat.searchusername</comment>
        <translation>उपयोगकर्ता नाम खोजें</translation>
    </message>
    <message>
        <source>Gifts</source>
        <comment>chat.Gifts</comment>
        <translation>उपहार</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <comment>chat.SendGift</comment>
        <translation>उपहार भेजें</translation>
    </message>
    <message>
        <source>Send Gift to All</source>
        <comment>chat.SendGifttoAll</comment>
        <translation>सभी को उपहार भेजें</translation>
    </message>
    <message>
        <source>Games Played</source>
        <comment>profile.GamePlayed</comment>
        <translation>खेले गए खेल</translation>
    </message>
    <message>
        <source>Games Won</source>
        <comment>profile.GameWon</comment>
        <translation>जीते गए खेल</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>profile.Audio</comment>
        <translation>ऑडियो</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>profile.Video</comment>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>REMOVE BUDDY</source>
        <comment>profile.REMOVEBUDDY</comment>
        <translation>दोस्त हटाएँ</translation>
    </message>
    <message>
        <source>ADD BUDDY</source>
        <comment>profile.ADDBUDDY</comment>
        <translation>दोस्त जोड़ें</translation>
    </message>
    <message>
        <source>UPDATE PROFILE PICTURE</source>
        <comment>profile.UPDATEPROFILEPICTURE</comment>
        <translation>प्रोफ़ाइल फ़ोटो बदलें</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <comment>profile.CAMERA</comment>
        <translation>कैमरा</translation>
    </message>
    <message>
        <source>GALLERY</source>
        <comment>profile.GALLERY</comment>
        <translation>गैलरी</translation>
    </message>
    <message>
        <source>REPORT ISSUE</source>
        <comment>profile.REPORTISSUE</comment>
        <translation>समस्या बताएँ</translation>
    </message>
    <message>
        <source>Camera Mask</source>
        <comment>profile.CameraMask</comment>
        <translation>कैमरा मास्क</translation>
    </message>
    <message>
        <source>Abusive Language</source>
        <comment>profile.AbusingLanguage</comment>
        <translation>अपमानजनक भाषा</translation>
    </message>
    <message>
        <source>Spam</source>
        <comment>profile.Spam</comment>
        <translation>स्पैम</translation>
    </message>
    <message>
        <source>Obscene Content</source>
        <comment>profile.Porn</comment>
        <translation>अश्लील सामग्री</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>settings.Langauge</comment>
        <translation>भाषा</translation>
    </message>
    <message>
        <source>Log Out</source>
        <comment>settings.LogOut</comment>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>settings.Sound</comment>
        <translation>ध्वनि</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <comment>settings.Vibrate</comment>
        <translation>कंपन</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>settings.Version</comment>
        <translation>संस्करण</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <comment>settings.SETTINGS</comment>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Remove Ads</source>
        <comment>settings.RemoveAds</comment>
        <translation>विज्ञापन हटाएँ</translation>
    </message>
    <message>
        <source>Restore Purchase</source>
        <comment>settings.RestoreAds</comment>
        <translation>ख़रीद बहाल करें</translation>
    </message>
    <message>
        <source>Create Table</source>
        <comment>privateTable.CreateTable</comment>
        <translation>टेबल बनाएँ</translation>
    </message>
    <message>
        <source>Join Table</source>
        <comment>privateTable.JoinTable</comment>
        <translation>टेबल में शामिल हों</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>privateTable.Close</comment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>SELECT TABLE</source>
        <comment>privateTable.SELECTTABLE</comment>
        <translation>टेबल चुनें</translation>
    </message>
    <message>
        <source>Buy-in amount</source>
        <comment>privateTable.Buyinamount</comment>
        <translation>प्रवेश राशि</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <comment>privateTable.PLAYER</comment>
        <translation>खिलाड़ी</translation>
    </message>
    <message>
        <source>ENTER PRIVATE TABLE CODE</source>
        <comment>privateTable.ENTERPRIVATETABLECODE</comment>
        <translation>निजी टेबल कोड डालें</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>welCome.Welcome</comment>
        <translation>स्वागत है</translation>
    </message>
    <message>
        <source>Roll the dice, race your pawns home and win!</source>
        <comment>welCome.msg</comment>
        <translation>पासा फेंकिए, अपनी गोटियाँ घर पहुँचाइए और जीतिए!</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>Log</source>
        <translation>लॉग</translation>
    </message>
</context>
<context>
    <name>LoginUI</name>
    <message>
        <source>Login with Mobile Number</source>
        <translation>मोबाइल नंबर से लॉगिन करें</translation>
    </message>
    <message>
        <source>Register with E-mail</source>
        <translation>ई-मेल से रजिस्टर करें</translation>
    </message>
    <message>
        <source>Play fair, have fun. Your number is only used to sign you in.</source>
        <translation>ईमानदारी से खेलें, मज़े करें। आपका नंबर सिर्फ़ साइन इन के लिए इस्तेमाल होता है।</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>लोड हो रहा है...</translation>
    </message>
    <message>
        <source>Ludo  ·  Snake &amp; Ladder</source>
        <translation>Ludo  ·  सांप-सीढ़ी</translation>
    </message>
</context>
<context>
    <name>LudoArt</name>
    <message>
        <source>LEFT</source>
        <translation>छोड़ा</translation>
    </message>
</context>
<context>
    <name>LudoOffline_PlayUI</name>
    <message>
        <source>☰ Menu</source>
        <translation>☰ मेन्यू</translation>
    </message>
    <message>
        <source>🔊</source>
        <translation>🔊</translation>
    </message>
    <message>
        <source>🔇</source>
        <translation>🔇</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेन्यू</translation>
    </message>
    <message>
        <source>Remove a player</source>
        <translation>खिलाड़ी हटाएँ</translation>
    </message>
    <message>
        <source>Leave game</source>
        <translation>गेम छोड़ें</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>गेम पर लौटें</translation>
    </message>
    <message>
        <source>Who is leaving?</source>
        <translation>कौन जा रहा है?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Remove player?</source>
        <translation>खिलाड़ी हटाएँ?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>हाँ, हटाएँ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>यह गेम छोड़ें?</translation>
    </message>
    <message>
        <source>The game is not saved.</source>
        <translation>गेम सेव नहीं होगा।</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>खेलते रहें</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>नतीजे</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>हो गया</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 की बारी</translation>
    </message>
    <message>
        <source>this player</source>
        <translation>यह खिलाड़ी</translation>
    </message>
    <message>
        <source>Take %1 out of the game? This cannot be undone.</source>
        <translation>%1 को गेम से हटाएँ? यह वापस नहीं होगा।</translation>
    </message>
    <message>
        <source>%1: tap the dice</source>
        <translation>%1: पासे पर टैप करें</translation>
    </message>
    <message>
        <source>%1: tap a pawn</source>
        <translation>%1: गोटी पर टैप करें</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>गेम खत्म</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>पीला</translation>
    </message>
</context>
<context>
    <name>LudoOffline_PlayerCell</name>
    <message>
        <source>YOUR TURN</source>
        <translation>आपकी बारी</translation>
    </message>
</context>
<context>
    <name>Ludo_MatchMaking</name>
    <message>
        <source>Ludo Online</source>
        <translation>Ludo ऑनलाइन</translation>
    </message>
    <message>
        <source>Game starting in</source>
        <translation>गेम शुरू होगा</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>छोड़ें</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>पूरा</translation>
    </message>
    <message>
        <source>%1G</source>
        <translation>%1 गोटी</translation>
    </message>
    <message>
        <source>Searching for players...</source>
        <translation>खिलाड़ी खोज रहे हैं...</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>पॉट</translation>
    </message>
    <message>
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message>
        <source>Entry Amount: %1</source>
        <translation>एंट्री राशि: %1</translation>
    </message>
</context>
<context>
    <name>Ludo_MatchMakingPrivate</name>
    <message>
        <source>Private Table</source>
        <translation>प्राइवेट टेबल</translation>
    </message>
    <message>
        <source>Play Ground Table</source>
        <translation>प्ले ग्राउंड टेबल</translation>
    </message>
    <message>
        <source>Friends Table</source>
        <translation>दोस्तों की टेबल</translation>
    </message>
    <message>
        <source>ROOM CODE</source>
        <translation>रूम कोड</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>खेलें</translation>
    </message>
    <message>
        <source>Sound: On</source>
        <translation>आवाज़: चालू</translation>
    </message>
    <message>
        <source>Sound: Off</source>
        <translation>आवाज़: बंद</translation>
    </message>
    <message>
        <source>Music: On</source>
        <translation>संगीत: चालू</translation>
    </message>
    <message>
        <source>Music: Off</source>
        <translation>संगीत: बंद</translation>
    </message>
    <message>
        <source>%1  will start the game</source>
        <translation>%1  गेम शुरू करेंगे</translation>
    </message>
</context>
<context>
    <name>Ludo_Match_Player</name>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
</context>
<context>
    <name>Ludo_ServerEvents</name>
    <message>
        <source>Please Waiting For Other Players</source>
        <translation>कृपया दूसरे खिलाड़ियों का इंतज़ार करें</translation>
    </message>
    <message>
        <source>Wait for next round to start</source>
        <translation>अगला राउंड शुरू होने का इंतज़ार करें</translation>
    </message>
    <message>
        <source>Table Expired! Please Join Another One</source>
        <translation>टेबल खत्म हो गई! कृपया दूसरी टेबल से जुड़ें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>You missed 5 turns, so you were taken off the table.</source>
        <translation>आपकी 5 बारियाँ छूट गईं, इसलिए आपको टेबल से हटा दिया गया।</translation>
    </message>
    <message>
        <source>Auto Exit</source>
        <translation>ऑटो एग्ज़िट</translation>
    </message>
</context>
<context>
    <name>Ludo_WinUI</name>
    <message>
        <source>Games won</source>
        <translation>जीते गेम</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>हारे गेम</translation>
    </message>
    <message>
        <source>Times captured</source>
        <translation>कितनी बार काटा</translation>
    </message>
    <message>
        <source>Pawns captured</source>
        <translation>कटी गोटियाँ</translation>
    </message>
    <message>
        <source>Medals</source>
        <translation>मेडल</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>फिर से खेलें</translation>
    </message>
    <message>
        <source>Second Winner</source>
        <translation>दूसरा विजेता</translation>
    </message>
    <message>
        <source>Third Winner</source>
        <translation>तीसरा विजेता</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>आप हार गए</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>पूरा</translation>
    </message>
    <message>
        <source>%1G</source>
        <translation>%1 गोटी</translation>
    </message>
    <message>
        <source>Play Online</source>
        <translation>ऑनलाइन खेलें</translation>
    </message>
    <message>
        <source>Room Code: %1</source>
        <translation>रूम कोड: %1</translation>
    </message>
</context>
<context>
    <name>Ludo_WinnerRend</name>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>हारे</translation>
    </message>
    <message>
        <source>Auto Exit</source>
        <translation>ऑटो एग्ज़िट</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>छोड़ा</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>जीते</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ludo &amp; Snakes</source>
        <translation>Ludo और सांप-सीढ़ी</translation>
    </message>
</context>
<context>
    <name>ManualPayment</name>
    <message>
        <source>Pay by UPI</source>
        <translation>UPI से भुगतान करें</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी</translation>
    </message>
    <message>
        <source>After paying, enter the UTR (bank reference) number of the payment.</source>
        <translation>भुगतान के बाद उसका UTR (बैंक रेफ़रेंस) नंबर डालें।</translation>
    </message>
    <message>
        <source>UTR number</source>
        <translation>UTR नंबर</translation>
    </message>
    <message>
        <source>Your UPI id (optional)</source>
        <translation>आपकी UPI ID (ज़रूरी नहीं)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
    <message>
        <source>Amount should greater then zero</source>
        <translation>राशि शून्य से ज़्यादा होनी चाहिए</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Please enter your UTR number</source>
        <translation>कृपया अपना UTR नंबर डालें</translation>
    </message>
    <message>
        <source>Send %1 on</source>
        <translation>%1 यहाँ भेजें:</translation>
    </message>
</context>
<context>
    <name>NetworkPreLoader</name>
    <message>
        <source>Connection lost</source>
        <translation>कनेक्शन टूट गया</translation>
    </message>
    <message>
        <source>Reconnecting to the table…</source>
        <translation>टेबल से फिर जुड़ रहे हैं…</translation>
    </message>
    <message>
        <source>The table waits for the network to come back…</source>
        <translation>टेबल नेटवर्क के लौटने का इंतज़ार कर रही है…</translation>
    </message>
</context>
<context>
    <name>NotificationScreen</name>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>कोई सूचना नहीं</translation>
    </message>
</context>
<context>
    <name>OfflineBoardView</name>
    <message>
        <source>LEFT</source>
        <translation>छोड़ा</translation>
    </message>
</context>
<context>
    <name>OppProfileUI</name>
    <message>
        <source>Player Profile</source>
        <translation>खिलाड़ी की प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>ID : </source>
        <translation>ID : </translation>
    </message>
    <message>
        <source>Add Buddy</source>
        <translation>दोस्त बनाएँ</translation>
    </message>
    <message>
        <source>Remove Buddy</source>
        <translation>दोस्त हटाएँ</translation>
    </message>
    <message>
        <source>Buddy request pending</source>
        <translation>दोस्ती का अनुरोध बाकी है</translation>
    </message>
</context>
<context>
    <name>OtpBoxes</name>
    <message>
        <source>Resend OTP In %1m: %2s</source>
        <translation>OTP दोबारा %1मि: %2से में</translation>
    </message>
</context>
<context>
    <name>PassNPlay</name>
    <message>
        <source>Pass and Play</source>
        <translation>बारी-बारी खेलें</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>How many players?</source>
        <translation>कितने खिलाड़ी?</translation>
    </message>
    <message>
        <source>First player&apos;s colour</source>
        <translation>पहले खिलाड़ी का रंग</translation>
    </message>
    <message>
        <source>Names (optional)</source>
        <translation>नाम (ज़रूरी नहीं)</translation>
    </message>
    <message>
        <source>%1 player</source>
        <translation>खिलाड़ी %1</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>खेलें</translation>
    </message>
</context>
<context>
    <name>PasswordFiled</name>
    <message>
        <source>Show password</source>
        <translation>पासवर्ड दिखाएँ</translation>
    </message>
</context>
<context>
    <name>PasswordForms</name>
    <message>
        <source>Mobile number (+91)</source>
        <translation>मोबाइल नंबर (+91)</translation>
    </message>
</context>
<context>
    <name>PlayGroundBetNow</name>
    <message>
        <source>Create a Cash Table</source>
        <translation>कैश टेबल बनाएँ</translation>
    </message>
    <message>
        <source>Stake per player (₹)</source>
        <translation>हर खिलाड़ी का दाँव (₹)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Your colour</source>
        <translation>आपका रंग</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>नीला</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>हरा</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>लाल</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>पीला</translation>
    </message>
    <message>
        <source>Pawns to bring home</source>
        <translation>घर पहुँचाने वाली गोटियाँ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>मोड</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>क्लासिक</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>पॉपुलर</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>क्विक</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>बनाएँ</translation>
    </message>
    <message>
        <source>Please fill bet amount</source>
        <translation>कृपया दाँव की राशि भरें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Choose the game</source>
        <translation>खेल चुनें</translation>
    </message>
    <message>
        <source>Ludo</source>
        <translation>Ludo</translation>
    </message>
    <message>
        <source>Snake &amp; Ladder</source>
        <translation>साँप और सीढ़ी</translation>
    </message>
    <message>
        <source>Cash %1</source>
        <translation>कैश %1</translation>
    </message>
    <message>
        <source>Comming Soon</source>
        <translation>जल्द आ रहा है</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>खिलाड़ी: %1</translation>
    </message>
</context>
<context>
    <name>PlayGroundRequestUI</name>
    <message>
        <source>Join Requests</source>
        <translation>जुड़ने के अनुरोध</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>कोई अनुरोध नहीं</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>ठुकराएँ</translation>
    </message>
</context>
<context>
    <name>PlayGroundUI</name>
    <message>
        <source>Full</source>
        <translation>पूरा</translation>
    </message>
    <message>
        <source>%1 Goti</source>
        <translation>%1 गोटी</translation>
    </message>
    <message>
        <source>Play Ground</source>
        <translation>प्ले ग्राउंड</translation>
    </message>
    <message>
        <source>No tables yet: create one!</source>
        <translation>अभी कोई टेबल नहीं: एक बनाइए!</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>अनुरोध</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>टेबल बनाएँ</translation>
    </message>
    <message>
        <source>Ask the creator to let you join this table?</source>
        <translation>टेबल बनाने वाले से जुड़ने की अनुमति माँगें?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>आप</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>जुड़ें</translation>
    </message>
    <message>
        <source>Your request successfully sent to admin please wait till accept</source>
        <translation>आपका अनुरोध एडमिन को भेज दिया गया है, मंज़ूरी तक इंतज़ार करें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>मेन्यू</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>वॉलेट</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>पैसे जोड़ें</translation>
    </message>
    <message>
        <source>Withdrawals</source>
        <translation>निकासी</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>हीरे</translation>
    </message>
    <message>
        <source>Buddy Requests</source>
        <translation>दोस्ती के अनुरोध</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>सूचनाएँ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>PlayWithFriendsUI</name>
    <message>
        <source>Play With Friends</source>
        <translation>दोस्तों के साथ खेलें</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>खिलाड़ी</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 खिलाड़ी</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 खिलाड़ी</translation>
    </message>
    <message>
        <source>Your Colour</source>
        <translation>आपका रंग</translation>
    </message>
    <message>
        <source>Pawns to bring home</source>
        <translation>घर पहुँचाने वाली गोटियाँ</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>आगे</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>मोड</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>क्लासिक</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>पॉपुलर</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>क्विक</translation>
    </message>
    <message>
        <source>Players: 0</source>
        <translation>खिलाड़ी: 0</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>खिलाड़ी: %1</translation>
    </message>
    <message>
        <source>Change set-up</source>
        <translation>सेट-अप बदलें</translation>
    </message>
</context>
<context>
    <name>PlayWithFriendsUIHistory</name>
    <message>
        <source>Game History</source>
        <translation>गेम इतिहास</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>अभी कोई गेम नहीं</translation>
    </message>
    <message>
        <source>Play Ground History</source>
        <translation>प्ले ग्राउंड इतिहास</translation>
    </message>
    <message>
        <source>All Game History</source>
        <translation>सभी गेम का इतिहास</translation>
    </message>
</context>
<context>
    <name>PrivateMessageUI</name>
    <message>
        <source>Message</source>
        <translation>संदेश</translation>
    </message>
    <message>
        <source>Private messages and gifts are coming soon.</source>
        <translation>निजी संदेश और उपहार जल्द आ रहे हैं।</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>सबको भेजें</translation>
    </message>
</context>
<context>
    <name>PrivateUI</name>
    <message>
        <source>Snake &amp; Ladder</source>
        <translation>सांप-सीढ़ी</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>खिलाड़ी</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 खिलाड़ी</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 खिलाड़ी</translation>
    </message>
    <message>
        <source>Tokens to bring home</source>
        <translation>घर पहुँचाने वाली गोटियाँ</translation>
    </message>
</context>
<context>
    <name>ProfileStats</name>
    <message>
        <source>Ludo</source>
        <translation>Ludo</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>जीते</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>हारे</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>काटीं</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>कटीं</translation>
    </message>
    <message>
        <source>Snake &amp; Ladder</source>
        <translation>सांप-सीढ़ी</translation>
    </message>
    <message>
        <source>Ladders</source>
        <translation>सीढ़ियाँ</translation>
    </message>
    <message>
        <source>Snake bites</source>
        <translation>सांप ने काटा</translation>
    </message>
</context>
<context>
    <name>ProfileUI</name>
    <message>
        <source>My Profile</source>
        <translation>मेरी प्रोफ़ाइल</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>बदलें</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>आपका नाम</translation>
    </message>
    <message>
        <source>ID : </source>
        <translation>ID : </translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>लीडरबोर्ड</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>प्रोफ़ाइल बदलें</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>देश</translation>
    </message>
    <message>
        <source>Choose an avatar</source>
        <translation>अवतार चुनें</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>गैलरी</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>कैमरा</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Coming Soon</source>
        <translation>जल्द आ रहा है</translation>
    </message>
    <message>
        <source>Removing.</source>
        <translation>हटा रहे हैं।</translation>
    </message>
    <message>
        <source>Select Profile Image</source>
        <translation>प्रोफ़ाइल फ़ोटो चुनें</translation>
    </message>
    <message>
        <source>No camera on this device</source>
        <translation>इस डिवाइस में कैमरा नहीं है</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>अपलोड नहीं हो पाया!</translation>
    </message>
    <message>
        <source>Upload successfully.</source>
        <translation>अपलोड हो गया।</translation>
    </message>
    <message>
        <source>Updating.</source>
        <translation>अपडेट हो रहा है।</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sponsored video</source>
        <translation>प्रायोजित वीडियो</translation>
    </message>
    <message>
        <source>Close without reward</source>
        <translation>बिना इनाम के बंद करें</translation>
    </message>
    <message>
        <source>Your reward in %1 s</source>
        <translation>आपका इनाम %1 सेकंड में</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>कॉपी</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>स्वीकार करें</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>मना करें</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>पूरा</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>रूम: %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>नतीजा</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>हार</translation>
    </message>
    <message>
        <source>Screen Shot</source>
        <translation>स्क्रीनशॉट</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>शुरू हुआ: %1</translation>
    </message>
</context>
<context>
    <name>RecentWalletHistoryCell</name>
    <message>
        <source>Credit</source>
        <translation>जमा</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>बैलेंस</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>वॉलेट</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>लंबित</translation>
    </message>
</context>
<context>
    <name>ReferUI</name>
    <message>
        <source>Refer &amp; Earn</source>
        <translation>रेफ़र करें और कमाएँ</translation>
    </message>
    <message>
        <source>Invite your friends with your code: you both get 2000 coins for free!</source>
        <translation>अपने कोड से दोस्तों को बुलाएँ: आप दोनों को 2000 कॉइन मुफ़्त मिलेंगे!</translation>
    </message>
    <message>
        <source>Your referral code</source>
        <translation>आपका रेफ़रल कोड</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
</context>
<context>
    <name>RegisterUI</name>
    <message>
        <source>Register</source>
        <translation>रजिस्टर करें</translation>
    </message>
    <message>
        <source>Create your account with your mobile number and e-mail.</source>
        <translation>अपने मोबाइल नंबर और ई-मेल से खाता बनाएँ।</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>खिलाड़ी का नाम</translation>
    </message>
    <message>
        <source>Mobile number (+91)</source>
        <translation>मोबाइल नंबर (+91)</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>ई-मेल पता</translation>
    </message>
    <message>
        <source>Referral code (optional)</source>
        <translation>रेफ़रल कोड (ज़रूरी नहीं)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लगाएँ</translation>
    </message>
    <message>
        <source>Get OTP</source>
        <translation>OTP पाएँ</translation>
    </message>
    <message>
        <source>Already registered? Sign in</source>
        <translation>पहले से रजिस्टर हैं? साइन इन करें</translation>
    </message>
    <message>
        <source>Enter the 6-digit code sent to</source>
        <translation>इस नंबर पर भेजा गया 6 अंकों का कोड डालें</translation>
    </message>
    <message>
        <source>Wrong number?</source>
        <translation>गलत नंबर?</translation>
    </message>
    <message>
        <source>Resend OTP</source>
        <translation>OTP दोबारा भेजें</translation>
    </message>
    <message>
        <source>Please Validate Referral Code</source>
        <translation>कृपया रेफ़रल कोड जाँचें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Please Enter Mobile Number</source>
        <translation>कृपया मोबाइल नंबर डालें</translation>
    </message>
    <message>
        <source>Please Fill All Fields</source>
        <translation>कृपया सभी जानकारी भरें</translation>
    </message>
</context>
<context>
    <name>RemoveUserCell</name>
    <message>
        <source>(no name)</source>
        <translation>(कोई नाम नहीं)</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>हटा दिया</translation>
    </message>
</context>
<context>
    <name>ResultsParts</name>
    <message>
        <source>Sound: On</source>
        <translation>आवाज़: चालू</translation>
    </message>
    <message>
        <source>Sound: Off</source>
        <translation>आवाज़: बंद</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>नतीजे</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>शेयर</translation>
    </message>
</context>
<context>
    <name>RulesScript</name>
    <message>
        <source>The aim</source>
        <translation>लक्ष्य</translation>
    </message>
    <message>
        <source>Bring your pawns from your base, once round the board and up your home column to the centre. The first player with every pawn home wins.</source>
        <translation>अपनी गोटियों को घर से निकालकर पूरे बोर्ड का एक चक्कर लगवाएँ और अपने रास्ते से बीच तक पहुँचाएँ। जिसकी सारी गोटियाँ पहले पहुँचें, वही जीतता है।</translation>
    </message>
    <message>
        <source>Leaving the base</source>
        <translation>घर से निकलना</translation>
    </message>
    <message>
        <source>A pawn leaves its base only on a six. A six also gives you another roll.</source>
        <translation>गोटी सिर्फ़ छह आने पर घर से निकलती है। छह आने पर एक बार और पासा फेंकने को मिलता है।</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>चलना</translation>
    </message>
    <message>
        <source>Tap the dice, then tap the pawn to move. Pawns move clockwise by the number rolled; a pawn enters the centre only by an exact roll.</source>
        <translation>पासे पर टैप करें, फिर चलाने वाली गोटी पर। गोटियाँ पासे के अंक जितनी घड़ी की दिशा में चलती हैं; बीच में गोटी सिर्फ़ सही अंक आने पर पहुँचती है।</translation>
    </message>
    <message>
        <source>Capturing</source>
        <translation>काटना</translation>
    </message>
    <message>
        <source>Land on an opponent&apos;s pawn to send it back to its base, and roll again. Pawns on the starred safe cells cannot be captured.</source>
        <translation>विरोधी की गोटी पर पहुँचकर उसे उसके घर वापस भेजें और फिर से पासा फेंकें। तारे वाले सुरक्षित खानों पर गोटी नहीं कटती।</translation>
    </message>
    <message>
        <source>Time and lives</source>
        <translation>समय और जानें</translation>
    </message>
    <message>
        <source>Each turn has a timer. A turn that runs out costs a life; a player who loses all five lives leaves the match.</source>
        <translation>हर बारी का समय तय है। समय खत्म होने पर एक जान जाती है; पाँचों जानें गँवाने वाला खिलाड़ी मैच से बाहर हो जाता है।</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>कैसे खेलें</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>पीछे</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>आगे</translation>
    </message>
</context>
<context>
    <name>SettingUI</name>
    <message>
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>आवाज़</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>संगीत</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>वाइब्रेशन</translation>
    </message>
    <message>
        <source>Find us on</source>
        <translation>हमें यहाँ पाएँ</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>कैसे खेलें</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>संपर्क करें</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>लॉग आउट</translation>
    </message>
    <message>
        <source>To delete your account and its data, write to us from Contact us. Your balance and history will be removed for good.</source>
        <translation>अपना खाता और उसका डेटा हटाने के लिए &quot;संपर्क करें&quot; से हमें लिखें। आपका बैलेंस और इतिहास हमेशा के लिए हट जाएगा।</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>बाद में</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>वर्ज़न : %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share text copied to the clipboard</source>
        <translation>शेयर करने वाला टेक्स्ट क्लिपबोर्ड पर कॉपी हो गया</translation>
    </message>
    <message>
        <source>Share text copied to the clipboard; the picture is in the %1 folder of your home folder</source>
        <translation>शेयर करने वाला टेक्स्ट क्लिपबोर्ड पर कॉपी हो गया; तस्वीर आपके होम फ़ोल्डर के %1 फ़ोल्डर में है</translation>
    </message>
</context>
<context>
    <name>SigninUI</name>
    <message>
        <source>Sign in</source>
        <translation>साइन इन</translation>
    </message>
    <message>
        <source>Enter your 10-digit mobile number. We will send you a one-time code.</source>
        <translation>अपना 10 अंकों का मोबाइल नंबर डालें। हम आपको एक OTP भेजेंगे।</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>मोबाइल नंबर</translation>
    </message>
    <message>
        <source>Get OTP</source>
        <translation>OTP पाएँ</translation>
    </message>
    <message>
        <source>Enter the 6-digit code sent to</source>
        <translation>इस नंबर पर भेजा गया 6 अंकों का कोड डालें</translation>
    </message>
    <message>
        <source>Wrong number?</source>
        <translation>गलत नंबर?</translation>
    </message>
    <message>
        <source>Resend OTP</source>
        <translation>OTP दोबारा भेजें</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>खिलाड़ी का नाम</translation>
    </message>
    <message>
        <source>Have a referral code? (optional)</source>
        <translation>रेफ़रल कोड है? (ज़रूरी नहीं)</translation>
    </message>
    <message>
        <source>Referral code</source>
        <translation>रेफ़रल कोड</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>लगाएँ</translation>
    </message>
    <message>
        <source>Let&apos;s Play</source>
        <translation>चलो खेलें</translation>
    </message>
    <message>
        <source>Please Enter Mobile Number</source>
        <translation>कृपया मोबाइल नंबर डालें</translation>
    </message>
    <message>
        <source>Please Fill All Fields</source>
        <translation>कृपया सभी जानकारी भरें</translation>
    </message>
    <message>
        <source>Welcome! Choose the name other players will see.</source>
        <translation>स्वागत है! वह नाम चुनें जो दूसरे खिलाड़ी देखेंगे।</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_MatchMakingPrivate</name>
    <message>
        <source>Snake &amp; Ladder</source>
        <translation>सांप-सीढ़ी</translation>
    </message>
    <message>
        <source>Entry Amount: %1</source>
        <translation>एंट्री राशि: %1</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_PlayUI</name>
    <message>
        <source>Time Out! You lost a life</source>
        <translation>समय खत्म! आपकी एक जान गई</translation>
    </message>
    <message>
        <source>WATCHING</source>
        <translation>देख रहे हैं</translation>
    </message>
    <message>
        <source>Your Turn</source>
        <translation>आपकी बारी</translation>
    </message>
    <message>
        <source>Waiting for other players</source>
        <translation>दूसरे खिलाड़ियों का इंतज़ार</translation>
    </message>
    <message>
        <source>Game starting in %1 second</source>
        <translation>गेम %1 सेकंड में शुरू होगा</translation>
    </message>
    <message>
        <source>Private code coppied</source>
        <translation>प्राइवेट कोड कॉपी हो गया</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_SPlayer</name>
    <message>
        <source>AUTO</source>
        <translation>ऑटो</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_ServerEvents</name>
    <message>
        <source>Wait for next round to start</source>
        <translation>अगला राउंड शुरू होने का इंतज़ार करें</translation>
    </message>
    <message>
        <source>Table Expired! Please Join Another One</source>
        <translation>टेबल खत्म हो गई! कृपया दूसरी टेबल से जुड़ें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_WinUI</name>
    <message>
        <source>Games won</source>
        <translation>जीते गेम</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>हारे गेम</translation>
    </message>
    <message>
        <source>Ladders climbed</source>
        <translation>चढ़ी सीढ़ियाँ</translation>
    </message>
    <message>
        <source>Snake bites</source>
        <translation>सांप ने काटा</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>Room Code: %1</source>
        <translation>रूम कोड: %1</translation>
    </message>
    <message>
        <source>You Won</source>
        <translation>आप जीत गए</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>आप हार गए</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_WinnerRend</name>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Auto Exit</source>
        <translation>ऑटो एग्ज़िट</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>छोड़ा</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>हारे</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Example settings: playing on the server at %1</source>
        <translation>उदाहरण सेटिंग्स: %1 वाले सर्वर पर खेल रहे हैं</translation>
    </message>
</context>
<context>
    <name>StoreUI</name>
    <message>
        <source>Store</source>
        <translation>स्टोर</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>कॉइन</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>डायमंड</translation>
    </message>
    <message>
        <source>Free Coins</source>
        <translation>मुफ़्त कॉइन</translation>
    </message>
    <message>
        <source>Watch a short video and get %1 coins for free.</source>
        <translation>एक छोटा वीडियो देखें और %1 कॉइन मुफ़्त पाएँ।</translation>
    </message>
    <message>
        <source>Free Diamonds</source>
        <translation>मुफ़्त डायमंड</translation>
    </message>
    <message>
        <source>Watch a short video and get %1 diamonds for free.</source>
        <translation>एक छोटा वीडियो देखें और %1 डायमंड मुफ़्त पाएँ।</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>वीडियो देखें</translation>
    </message>
</context>
<context>
    <name>StreamVideo</name>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>SupportPopup</name>
    <message>
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>What is it about?</source>
        <translation>किस बारे में है?</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>आपका ई-मेल पता</translation>
    </message>
    <message>
        <source>Tell us what happened (at least 10 characters)</source>
        <translation>बताइए क्या हुआ (कम से कम 10 अक्षर)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>जमा करें</translation>
    </message>
    <message>
        <source>More ways to reach us</source>
        <translation>हमसे जुड़ने के और तरीके</translation>
    </message>
    <message>
        <source>Please enter your email id</source>
        <translation>कृपया अपनी ई-मेल ID डालें</translation>
    </message>
    <message>
        <source>Message length should at least 10 character</source>
        <translation>संदेश कम से कम 10 अक्षरों का होना चाहिए</translation>
    </message>
    <message>
        <source>In-Game</source>
        <translation>गेम में</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>सलाह</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>भुगतान</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>तकनीकी</translation>
    </message>
</context>
<context>
    <name>TableBackOptions</name>
    <message>
        <source>MENU</source>
        <translation>मेन्यू</translation>
    </message>
    <message>
        <source>Back to Lobby</source>
        <translation>लॉबी में लौटें</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>चालू</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>बंद</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
</context>
<context>
    <name>TableSideControls</name>
    <message>
        <source>Chat</source>
        <translation>चैट</translation>
    </message>
</context>
<context>
    <name>TransferToFriends</name>
    <message>
        <source>Transfer to a Friend</source>
        <translation>दोस्त को भेजें</translation>
    </message>
    <message>
        <source>Winnings you can send: %1</source>
        <translation>आप इतनी जीत भेज सकते हैं: %1</translation>
    </message>
    <message>
        <source>Friend&apos;s player ID</source>
        <translation>दोस्त की प्लेयर ID</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>प्लेयर ID</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>Please Enter Valid ID</source>
        <translation>कृपया सही ID डालें</translation>
    </message>
    <message>
        <source>Please Add Valid Amount</source>
        <translation>कृपया सही राशि डालें</translation>
    </message>
    <message>
        <source>You don&apos;t have enough winning cash to transfer</source>
        <translation>भेजने के लिए आपके पास काफ़ी जीता हुआ कैश नहीं है</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
</context>
<context>
    <name>UPIPayment</name>
    <message>
        <source>Internal Error, Please Try After Some Time!</source>
        <translation>अंदरूनी गड़बड़ी, कृपया कुछ देर बाद कोशिश करें!</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>UPI payment apps are on your phone. Please add money from the phone app.</source>
        <translation>UPI पेमेंट ऐप आपके फ़ोन में हैं। कृपया फ़ोन ऐप से पैसे जोड़ें।</translation>
    </message>
    <message>
        <source>No payment was made</source>
        <translation>कोई भुगतान नहीं हुआ</translation>
    </message>
</context>
<context>
    <name>UPIidCell</name>
    <message>
        <source>Remove</source>
        <translation>हटाएँ</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>Waiting for the connection…</source>
        <translation>कनेक्शन का इंतज़ार है…</translation>
    </message>
</context>
<context>
    <name>VideoUI</name>
    <message>
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
    <message>
        <source>No videos yet</source>
        <translation>अभी कोई वीडियो नहीं</translation>
    </message>
</context>
<context>
    <name>WagerUI</name>
    <message>
        <source>Play Online</source>
        <translation>ऑनलाइन खेलें</translation>
    </message>
    <message>
        <source>Entry Fee</source>
        <translation>एंट्री फ़ीस</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>जीत</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>खिलाड़ी</translation>
    </message>
    <message>
        <source>Your Colour</source>
        <translation>आपका रंग</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>मोड</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>क्लासिक</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>पॉपुलर</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>क्विक</translation>
    </message>
    <message>
        <source>Players: 0</source>
        <translation>खिलाड़ी: 0</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>खेलें</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>बैलेंस:</translation>
    </message>
    <message>
        <source>chips,</source>
        <translation>चिप्स,</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>डायमंड</translation>
    </message>
    <message>
        <source>Not enough chips for a higher entry fee</source>
        <translation>ऊँची एंट्री फ़ीस के लिए काफ़ी चिप्स नहीं हैं</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>खिलाड़ी: %1</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>No answer from the server yet. Please try again.</source>
        <translation>सर्वर से अभी तक कोई जवाब नहीं आया। कृपया फिर से कोशिश करें।</translation>
    </message>
</context>
<context>
    <name>WalletCommon</name>
    <message>
        <source>Please enter withdrawal amount</source>
        <translation>कृपया निकासी की राशि डालें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
    <message>
        <source>Please enter the amount in whole rupees</source>
        <translation>कृपया राशि पूरे रुपयों में डालें</translation>
    </message>
    <message>
        <source>You don&apos;t have enough cash to withdraw</source>
        <translation>निकालने के लिए आपके पास काफ़ी कैश नहीं है</translation>
    </message>
    <message>
        <source>Amount should greater then ₹1</source>
        <translation>राशि ₹1 से अधिक होनी चाहिए</translation>
    </message>
</context>
<context>
    <name>WalletHistory</name>
    <message>
        <source>Deposit History</source>
        <translation>जमा का इतिहास</translation>
    </message>
    <message>
        <source>No deposits yet</source>
        <translation>अभी कुछ जमा नहीं हुआ</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>पैसे जोड़ें</translation>
    </message>
    <message>
        <source>Buy Diamonds</source>
        <translation>हीरे खरीदें</translation>
    </message>
</context>
<context>
    <name>WalletUI</name>
    <message>
        <source>Wallet</source>
        <translation>वॉलेट</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>कुल कैश</translation>
    </message>
    <message>
        <source>Deposited</source>
        <translation>जमा किया</translation>
    </message>
    <message>
        <source>Withdrawable</source>
        <translation>निकाल सकते हैं</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>पैसे जोड़ें</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Transfer to a Friend</source>
        <translation>दोस्त को भेजें</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>जमा का इतिहास</translation>
    </message>
    <message>
        <source>Withdrawal history</source>
        <translation>निकासी का इतिहास</translation>
    </message>
    <message>
        <source>Transfer history</source>
        <translation>ट्रांसफ़र का इतिहास</translation>
    </message>
</context>
<context>
    <name>WithdrawBankDetailsScreen</name>
    <message>
        <source>Payout</source>
        <translation>भुगतान खाता</translation>
    </message>
    <message>
        <source>UPI id</source>
        <translation>UPI ID</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>बैंक खाता</translation>
    </message>
    <message>
        <source>No UPI id linked</source>
        <translation>कोई UPI ID जुड़ी नहीं है</translation>
    </message>
    <message>
        <source>Link UPI id</source>
        <translation>UPI ID जोड़ें</translation>
    </message>
    <message>
        <source>name@bank</source>
        <translation>name@bank</translation>
    </message>
    <message>
        <source>Save UPI id</source>
        <translation>UPI ID सेव करें</translation>
    </message>
    <message>
        <source>No bank account added</source>
        <translation>कोई बैंक खाता नहीं जुड़ा</translation>
    </message>
    <message>
        <source>Add bank account</source>
        <translation>बैंक खाता जोड़ें</translation>
    </message>
    <message>
        <source>Amount in rupees</source>
        <translation>राशि रुपये में</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>History</source>
        <translation>इतिहास</translation>
    </message>
    <message>
        <source>Please enter your UPI id</source>
        <translation>कृपया अपनी UPI ID डालें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
</context>
<context>
    <name>WithdrawCell</name>
    <message>
        <source>Exchange</source>
        <translation>बदलें</translation>
    </message>
</context>
<context>
    <name>WithdrawHistoryCell</name>
    <message>
        <source>Transfer</source>
        <translation>ट्रांसफ़र</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
</context>
<context>
    <name>WithdrawalDetails</name>
    <message>
        <source>Withdrawal</source>
        <translation>निकासी</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>स्थिति</translation>
    </message>
    <message>
        <source>Withdrawal ID</source>
        <translation>निकासी ID</translation>
    </message>
    <message>
        <source>Successful On</source>
        <translation>सफल हुआ</translation>
    </message>
    <message>
        <source>Beneficiary</source>
        <translation>पाने वाला</translation>
    </message>
    <message>
        <source>Cancelled On</source>
        <translation>रद्द हुआ</translation>
    </message>
    <message>
        <source>Rejected On</source>
        <translation>ठुकराया गया</translation>
    </message>
    <message>
        <source>Expected By</source>
        <translation>कब तक मिलेगा</translation>
    </message>
    <message>
        <source>Withdrawal Amount Credited In Your Bank Account</source>
        <translation>निकासी की राशि आपके बैंक खाते में जमा हो गई</translation>
    </message>
    <message>
        <source>Request Undergoing Checks</source>
        <translation>अनुरोध की जाँच हो रही है</translation>
    </message>
    <message>
        <source>Request Proceed For Payment</source>
        <translation>अनुरोध भुगतान के लिए आगे भेजा गया</translation>
    </message>
    <message>
        <source>Withdrawal Amount Credited In Your Wallet</source>
        <translation>निकासी की राशि आपके वॉलेट में जमा हो गई</translation>
    </message>
    <message>
        <source>Request placed</source>
        <translation>अनुरोध दर्ज हुआ</translation>
    </message>
    <message>
        <source>Request checked</source>
        <translation>अनुरोध की जाँच हुई</translation>
    </message>
</context>
<context>
    <name>WithdrawalHistory</name>
    <message>
        <source>Withdrawal History</source>
        <translation>निकासी का इतिहास</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>यहाँ अभी कुछ नहीं है</translation>
    </message>
    <message>
        <source>Friend Transfer History</source>
        <translation>दोस्तों को भेजे पैसों का इतिहास</translation>
    </message>
</context>
<context>
    <name>WithdrawalUI</name>
    <message>
        <source>Withdraw</source>
        <translation>निकालें</translation>
    </message>
    <message>
        <source>Withdrawable winnings</source>
        <translation>निकालने लायक जीत</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>राशि</translation>
    </message>
    <message>
        <source>Amount in rupees</source>
        <translation>राशि रुपये में</translation>
    </message>
    <message>
        <source>Your UPI id</source>
        <translation>आपकी UPI ID</translation>
    </message>
    <message>
        <source>name@bank</source>
        <translation>name@bank</translation>
    </message>
    <message>
        <source>Only winnings can be withdrawn. The request is checked before it is paid.</source>
        <translation>सिर्फ़ जीत की राशि निकलती है; भुगतान से पहले जाँच होती है।</translation>
    </message>
    <message>
        <source>Please enter your upi</source>
        <translation>कृपया अपनी UPI ID डालें</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>सूचना</translation>
    </message>
</context>
</TS>
